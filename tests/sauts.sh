#!/usr/bin/env bash
# sauts.sh DOSSIER: run by ctest after the tests (CTEST_CUSTOM_POST_TEST, in CTestCustom.cmake
# of the build tree): one line for each test that sautable.sh saw skip, whole or in part, with
# its reason, from the files of DOSSIER, which ctest empties before the tests.
shopt -s nullglob
raisons=("$1"/*)
[ "${#raisons[@]}" -gt 0 ] || exit 0
echo
echo "Tests skipped, whole or in part, and why:"
sed 's/^/\t/' "${raisons[@]}"
