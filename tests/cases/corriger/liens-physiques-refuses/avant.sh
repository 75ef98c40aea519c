# The catalogue has a second name, which git cannot keep.
set -eu
ln donnee/articles.txt donnee/ancien-catalogue.txt
