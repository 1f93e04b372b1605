// The one source of hh_gtest_pch, the target that compiles GoogleTest's header once for
// every test program; it defines nothing itself.
