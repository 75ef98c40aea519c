// client.h: the client interface.
#pragma once

// global_client: runs the client interface; returns nothing
void global_client();
