// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/stat.h>

namespace sw {

// Whether users other than this one (and root) may add, remove or swap names in the folder
// described by `folder`, so that a name in it could come to point anywhere they like.
// The folder is safe when it belongs to this user or to root and no one else may write it,
// or when its group may write it but that group is its owner's private group: a group with
// no member but the owner, neither listed in the group nor having it as primary group (as
// systems that give each user a group of their own set up, with umask 002).
bool OthersMayChange(const struct stat& folder);

} // namespace sw
