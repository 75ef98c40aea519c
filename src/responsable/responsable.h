// responsable.h: the manager interface.
#pragma once

// global_resp: runs the manager interface; returns nothing
void global_resp();
