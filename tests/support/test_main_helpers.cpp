// Shared helpers for every test program live in this folder.
