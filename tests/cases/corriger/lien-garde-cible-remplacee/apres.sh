# The link stays a link to the same name; the backup is beside its target, not beside it.
set -eu
if [ ! -L donnee/articles.txt ] || [ "$(readlink donnee/articles.txt)" != vrai/articles.txt ]; then
    echo "donnee/articles.txt is no longer the link to vrai/articles.txt"
    exit 1
fi
