#pragma once

// Resource paths of the compiled-in pictures (linked from mirute_assets).
namespace mirute::pictures {

extern const char* const Girl;       // A, beside seat 1
extern const char* const Puzzled;    // B, beside seat 2
extern const char* const Children;   // C, beside seat 3
extern const char* const Result;     // D, the end of a set with misses
extern const char* const AllRight;   // E, the end of a set without misses
extern const char* const Icon;       // the window icon

}  // namespace mirute::pictures
