# Both names are still the one file.
set -eu
if [ "$(stat -c %i donnee/articles.txt)" != "$(stat -c %i donnee/ancien-catalogue.txt)" ]; then
    echo "donnee/articles.txt and donnee/ancien-catalogue.txt are no longer one file"
    exit 1
fi
