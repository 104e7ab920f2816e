// The texts eulerpath must show that tests compare with: the check's verdicts and the errors a
// count text raises. An error is raised without the full stop that the error box adds to it.
#pragma once

#include <string>

namespace eulerpath::testing {

inline const std::string kTheorem1 = "Граф является Эйлеровым по 1 теореме";
inline const std::string kTheorem2 = "Граф является Эйлеровым по 2 теореме";
inline const std::string kNotEulerian = "Граф не является Эйлеровым";

// A count that is a whole number outside 1..10.
inline const std::string kCountOutOfRange = "Количество вершин должно быть от 1 до 10";
// A text that is not a whole number: "''abc'' is not a valid integer value".
std::string NotAnInteger(const std::string& text);

// What the error box shows for the count text `text` when counts run from 1 to `highest`, with
// its full stop; "" for a good count text.
std::string CountErrorBox(const std::string& text, int highest);

}  // namespace eulerpath::testing
