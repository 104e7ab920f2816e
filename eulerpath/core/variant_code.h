// The variant code printed on a worksheet («Код варианта: K7M2-Q9TX»): the teacher's choices and
// the variant's number in eight characters that a pupil reads and types without doubt, so that the
// code alone makes the sheet again and grades the homework at home. No toolkit.
//
// Data flows choices -> VariantCode -> the sheet -> ReadVariantCode -> choices -> MakeWorksheet.
//
// The characters are 31: the digits 2..9 and the Latin capitals but I, O and U. The choices and
// the generator's version make one number written in seven of them; the input window's graph,
// when it is the first task, ten more; the last character is a check: the sum of each character's
// value times its place (1, 2, ...) is a multiple of 31. As 31 is prime and the places fewer, one
// wrong character or two neighbours swapped always break the sum.
#pragma once

#include <string>
#include <string_view>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/worksheet.h"

namespace eulerpath {

inline constexpr char kCodeAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTVWXYZ";
inline constexpr int kShortCode = 8;  // characters of a code without a graph of its own
inline constexpr int kLongCode = 18;  // with the input window's graph as the first task

// The code of the sheet `choices` make (brought inside their ranges first) with the input window's
// graph `first` when they put it first: groups of four joined by "-", «K7M2-Q9TX».
std::string VariantCode(const WorksheetChoices& choices, const Graph& first);

struct CodeReading {
  bool ok = false;
  // Why the code is refused, a whole Russian sentence without its full stop: «Код варианта набран
  // с ошибкой: …», or one made by a newer version of the program.
  std::string error;
  WorksheetChoices choices;
  Graph first;  // the first task's graph for a long code; n = 0 otherwise
};

// Reads a code as a pupil types it: small letters, spaces and dashes anywhere, and the Cyrillic
// letters that look like the Latin ones (А, В, Е, К, М, Н, Р, С, Т, Х, У) or like 3 (З) are taken
// for them.
CodeReading ReadVariantCode(std::string_view text);

}  // namespace eulerpath
