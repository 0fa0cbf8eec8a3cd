/*
 * Defines the resource paths declared in the header; each names an SVG under the :/pictures
 * resource prefix.
 */
#include "assets/Pictures.h"

namespace mirute::pictures {

const char* const Girl = ":/pictures/A.svg";
const char* const Puzzled = ":/pictures/B.svg";
const char* const Children = ":/pictures/C.svg";
const char* const Result = ":/pictures/D.svg";
const char* const AllRight = ":/pictures/E.svg";
const char* const Icon = ":/pictures/icon.svg";

}  // namespace mirute::pictures
