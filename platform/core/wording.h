// The Russian wording every sentence of the programs is built from: a number with its noun in the
// right form, lists of items («1, 2 и 4», «2 или 5»), an edge «a-b» and a walk «1 → 2 → 3». No
// toolkit. A sentence builder joins its own words around these and never repeats their rules.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The three forms a Russian noun takes after a number, in the case the sentence needs: after 1
// (and 21, 31, 101, but not 11), after 2 to 4 (and 22..24, but not 12..14), and after any other.
struct Noun {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

// The form of `noun` after the number k (k >= 0), decided by its last two digits.
std::string_view Agreeing(long long k, const Noun& noun);
// k in digits and its noun: «5 рёбер», «21 ребро».
std::string Counted(long long k, const Noun& noun);

// The nouns the programs count with, each in the case its sentences use.
namespace nouns {
inline constexpr Noun kEdgesOf{"ребра", "рёбер", "рёбер"};                    // из 1 ребра
inline constexpr Noun kComponentsOf{"компоненты", "компонент", "компонент"};  // из 2 компонент
inline constexpr Noun kComponentsIn{"компоненте", "компонентах", "компонентах"};  // в 2 компонентах
inline constexpr Noun kColumns{"столбец", "столбца", "столбцов"};  // 3 столбца
inline constexpr Noun kNumbers{"число", "числа", "чисел"};         // 5 чисел
inline constexpr Noun kNumbersEach{"числу", "числа", "чисел"};     // по 1 числу
inline constexpr Noun kRows{"строка", "строки", "строк"};          // 2 строки
inline constexpr Noun kEdges{"ребро", "ребра", "рёбер"};           // 5 рёбер
inline constexpr Noun kStrokes{"росчерк", "росчерка", "росчерков"};  // 2 росчерка
inline constexpr Noun kPiecesOf{"части", "частей", "частей"};      // из 2 частей
// The verb before a count of strokes: «Нужен 1 росчерк», «Нужно 2 росчерка».
inline constexpr Noun kNeeded{"Нужен", "Нужно", "Нужно"};
}  // namespace nouns

// How the last item of a list joins the others; the others are joined by commas.
inline constexpr std::string_view kAnd = " и ";   // «1, 2 и 4»
inline constexpr std::string_view kOr = " или ";  // «2 или 5»
inline constexpr std::string_view kComma = ", ";  // «1, 2, 4»

// The items in order: «3», «3 и 5», «1, 2 и 4» (with kAnd); empty for none.
std::string Listed(const std::vector<std::string>& items, std::string_view last = kAnd);
std::string Listed(const std::vector<int>& numbers, std::string_view last = kAnd);

// A text the user wrote, quoted: «1-х»; its control characters shown as visible signs (NUL as
// «␀»), cut after 30 bytes at a character's start, with «…».
std::string Quote(std::string_view text);

// An edge as the answer list writes it: «3-4».
std::string EdgeText(int from, int to);
// Edges one after another, by commas: «1-2, 2-3».
std::string EdgesText(const std::vector<std::pair<int, int>>& edges);
// A walk by its vertices: «1 → 2 → 3 → 1».
std::string ArrowsText(const std::vector<int>& walk);

}  // namespace platform
