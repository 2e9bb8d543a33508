#pragma once
// Damages a data file the ways a disk, a bad download or a careless edit
// would, and the ways the loaders found hard: for JSON, a token at a time
// (numbers out of range, texts holding a NUL or naming files outside the
// content, values of another type, nesting far too deep, tokens lost or
// doubled, a file cut short); for pictures and sounds, their bytes and the
// words of their headers. The same seed and run always give the same damage.
#include <cstdint>
#include <random>
#include <string>

namespace wt::fuzz {

struct Mutant {
    std::string bytes;
    std::string what;  // the damage done, for the report
};

Mutant Mutate(const std::string& original, bool json, std::mt19937_64& rng);

}  // namespace wt::fuzz
