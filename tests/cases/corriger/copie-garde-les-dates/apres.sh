# The backup has the original's access and modification times, to the nanosecond, though the
# repair read it.
set -eu
temps=$(TZ=UTC stat -c '%x / %y' donnee/articles.txt.orig)
if [ "$temps" != '2001-02-03 04:05:06.123456789 +0000 / 2002-03-04 05:06:07.987654321 +0000' ]; then
    echo "donnee/articles.txt.orig: times $temps"
    exit 1
fi
