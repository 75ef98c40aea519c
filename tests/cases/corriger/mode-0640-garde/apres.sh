# The mended catalogue and its backup keep the mode.
set -eu
for f in donnee/articles.txt donnee/articles.txt.orig; do
    mode=$(stat -c %a "$f")
    if [ "$mode" != 640 ]; then
        echo "$f: mode $mode, expected 640"
        exit 1
    fi
done
