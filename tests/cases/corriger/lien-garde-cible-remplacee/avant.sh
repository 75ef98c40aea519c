# The catalogue is a link to a file in a folder of its own (git keeps no link of a case).
set -eu
mkdir donnee/vrai
mv donnee/articles.txt donnee/vrai/articles.txt
ln -s vrai/articles.txt donnee/articles.txt
