# Fails on purpose: the case must not run.
echo "no such link"
exit 3
