// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// SIGTERM (a logout or shutdown), SIGHUP (the terminal that started the program closed) and
// SIGINT run end: the handler only writes a byte into a pipe, and the event loop (the main
// one, or that of any open box) runs end on it.
void EndOnSignals(std::function<void()> end);
