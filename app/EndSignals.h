// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// SIGTERM (a logout or shutdown), SIGHUP (the terminal that started the program closed) and
// SIGINT end the program as its close box does: the handler only writes a byte into a pipe,
// and the event loop runs close on it, so the variables are saved on the way out.
void EndOnSignals(std::function<void()> close);
