# Fails on purpose: the harness must show why.
echo "donnee/articles.txt: mode 644, expected 640"
exit 1
