#pragma once

// The version shown by `yugemi --version`.
const char* gameVersion();
