// Test rows about files that permission bits forbid (a registry nobody may read, a folder
// that cannot be written) mean nothing to the superuser, who reads and writes whatever the
// bits say, and the whole suite runs as root in CI. Such a row runs through
// WherePermissionsBind: as root, in a child process that has given up root for an account
// with no rights; otherwise here.
#pragma once

#include <functional>

namespace handheld::testing {

// Runs `row` where permission bits bind, its failures reported as the calling test's own.
// As root, `row` runs in a forked child as the unprivileged account ("nobody"), with TMPDIR
// a fresh folder that account owns, so that the TempDirs `row` makes are its own. When no
// such child can be made, says so in one line on stderr and returns without running `row`.
void WherePermissionsBind(const std::function<void()>& row);

}  // namespace handheld::testing
