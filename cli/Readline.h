// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// GNU Readline, loaded only when an interactive session starts: a one-shot or piped run
// never needs it, and loading and binding it at every start cost more than the run.
//
// Include this instead of Readline's own headers. The names Readline declares then stand
// for the loaded library's functions and variables (rl_point = rl_end works as written),
// once LoadReadline() has succeeded; before that, using one is an error.

#include <cstdio> // readline.h needs FILE declared first

#include <readline/history.h>
#include <readline/readline.h>
#include <termcap.h>

#include <string>

// Every name of the library that the session uses (tgetent from the terminal library it
// brings along).
#define SW_READLINE_NAMES(X)                                                                                            \
    X(add_history) X(clear_history) X(stifle_history) X(using_history) X(tgetent)                                       \
    X(rl_attempted_completion_function) X(rl_attempted_completion_over) X(rl_basic_word_break_characters)               \
    X(rl_callback_handler_install) X(rl_callback_handler_remove) X(rl_callback_read_char) X(rl_callback_sigcleanup)     \
    X(rl_catch_signals) X(rl_change_environment) X(rl_check_signals) X(rl_completion_append_character)                  \
    X(rl_completion_matches) X(rl_deprep_term_function) X(rl_end) X(rl_forced_update_display) X(rl_free_line_state)     \
    X(rl_get_screen_size) X(rl_getc_function) X(rl_point) X(rl_prep_term_function) X(rl_readline_name)                  \
    X(rl_readline_state) X(rl_redisplay) X(rl_variable_value)

namespace sw::cli {

// The address of each name in the loaded library.
struct ReadlineLibrary {
#define SW_READLINE_ADDRESS(name) decltype(&::name) name = nullptr;
    SW_READLINE_NAMES(SW_READLINE_ADDRESS)
#undef SW_READLINE_ADDRESS
};

// Loads the library the program was built against, once; false, with the reason in
// *problem, when it cannot be loaded or lacks a name.
bool LoadReadline(std::string* problem);
// The loaded library; only after LoadReadline() has succeeded.
const ReadlineLibrary& Readline();

} // namespace sw::cli

// Readline.cpp, which loads the library, sees Readline's own names.
#ifndef SW_READLINE_LOADER
#define add_history (*::sw::cli::Readline().add_history)
#define clear_history (*::sw::cli::Readline().clear_history)
#define stifle_history (*::sw::cli::Readline().stifle_history)
#define using_history (*::sw::cli::Readline().using_history)
#define tgetent (*::sw::cli::Readline().tgetent)
#define rl_attempted_completion_function (*::sw::cli::Readline().rl_attempted_completion_function)
#define rl_attempted_completion_over (*::sw::cli::Readline().rl_attempted_completion_over)
#define rl_basic_word_break_characters (*::sw::cli::Readline().rl_basic_word_break_characters)
#define rl_callback_handler_install (*::sw::cli::Readline().rl_callback_handler_install)
#define rl_callback_handler_remove (*::sw::cli::Readline().rl_callback_handler_remove)
#define rl_callback_read_char (*::sw::cli::Readline().rl_callback_read_char)
#define rl_callback_sigcleanup (*::sw::cli::Readline().rl_callback_sigcleanup)
#define rl_catch_signals (*::sw::cli::Readline().rl_catch_signals)
#define rl_change_environment (*::sw::cli::Readline().rl_change_environment)
#define rl_check_signals (*::sw::cli::Readline().rl_check_signals)
#define rl_completion_append_character (*::sw::cli::Readline().rl_completion_append_character)
#define rl_completion_matches (*::sw::cli::Readline().rl_completion_matches)
#define rl_deprep_term_function (*::sw::cli::Readline().rl_deprep_term_function)
#define rl_end (*::sw::cli::Readline().rl_end)
#define rl_forced_update_display (*::sw::cli::Readline().rl_forced_update_display)
#define rl_free_line_state (*::sw::cli::Readline().rl_free_line_state)
#define rl_get_screen_size (*::sw::cli::Readline().rl_get_screen_size)
#define rl_getc_function (*::sw::cli::Readline().rl_getc_function)
#define rl_point (*::sw::cli::Readline().rl_point)
#define rl_prep_term_function (*::sw::cli::Readline().rl_prep_term_function)
#define rl_readline_name (*::sw::cli::Readline().rl_readline_name)
#define rl_readline_state (*::sw::cli::Readline().rl_readline_state)
#define rl_redisplay (*::sw::cli::Readline().rl_redisplay)
#define rl_variable_value (*::sw::cli::Readline().rl_variable_value)
#endif
