// echec.h: the one reporter of the checker's own failures (a folder or file that cannot be
// opened, read or written, a wrong command line), apart from the findings on the files.
#pragma once

// signalerEchec: writes on standard error, once what standard output holds is written, the
// program's name and the message made from phrase as printf would, then a line end; returns
// the exit status 2. It never exits: a failure on one file still lets the other be checked.
[[gnu::format(printf, 1, 2)]] int signalerEchec(const char* phrase, ...);
