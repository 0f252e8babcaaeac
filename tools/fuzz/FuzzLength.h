#pragma once
// libFuzzer reads its flags after LLVMFuzzerInitialize, so a target can give -max_len a default of its own:
// the input length that reaches the limits of what it reads.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace tw::fuzz {

/// Adds -max_len=BYTES to the fuzzer's arguments unless they name a length already.
inline void defaultMaxLength(int* argc, char*** argv, std::size_t bytes) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return;
  static std::string flag;
  static std::vector<char*> args;
  flag = "-max_len=" + std::to_string(bytes);
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, flag.data());
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
}

}  // namespace tw::fuzz
