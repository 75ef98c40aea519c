# The catalogue was last read in 2001 and last written in 2002, times that git cannot keep.
set -eu
touch -a -d '2001-02-03 04:05:06.123456789 UTC' donnee/articles.txt
touch -m -d '2002-03-04 05:06:07.987654321 UTC' donnee/articles.txt
