// Graph files: the format dispatched, the messages put in the user's words.
#include "eulerpath/files/graph_files.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "eulerpath/files/graphml.h"
#include "platform/core/app_text.h"
#include "platform/core/file_writing.h"

namespace eulerpath {

namespace {

std::string NameOf(const std::string& path) {
  return "«" + platform::VisibleControls(std::filesystem::path(path).filename().string()) + "»";
}

// "Строка 3: …" or "Текст длиннее …" after a colon reads "строка 3: …", "текст длиннее …".
std::string Lowered(std::string error) {
  for (const auto& [capital, small] : {std::pair{"С", "с"}, std::pair{"Т", "т"}}) {
    if (error.starts_with(capital)) error.replace(0, std::string_view(capital).size(), small);
  }
  return error;
}

}  // namespace

ParsedGraph OpenGraphFile(const std::string& path) {
  const FileBytes file = ReadGraphFile(path);
  ParsedGraph result;
  if (!file.ok()) {
    result.error = "Граф не открыт из " + NameOf(path) + ": " + file.error;
    return result;
  }
  const std::string_view bytes = file.bytes;
  const std::string_view text = bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    result.empty = true;  // whatever its format
  } else if (const GraphFormat format = FormatOf(path, bytes); format == GraphFormat::kGraphml) {
    result = ParseGraphml(bytes);  // in the encoding the document names
  } else {
    result = ParseGraphText(bytes, format);
  }
  // Said in a file's words: the readers' own speak of a paste.
  if (result.empty)
    result.error = "Граф не открыт из " + NameOf(path) +
                   ": файл пуст — в нём нет ни матрицы смежности, ни списка рёбер";
  else if (!result.ok())
    result.error = "Граф не открыт из " + NameOf(path) + ": " + Lowered(result.error);
  return result;
}

std::string GraphFileBytes(const Graph& graph, GraphFormat format) {
  return format == GraphFormat::kGraphml ? GraphmlText(graph) : GraphText(graph, format);
}

std::string SaveGraphFile(const std::string& path, const Graph& graph, GraphFormat format) {
  const int error = platform::WriteFileReplacing(path, GraphFileBytes(graph, format));
  if (error == 0) return "";
  return "Граф не сохранён в " + NameOf(path) + ": " + platform::WriteFailureReason(error);
}

}  // namespace eulerpath
