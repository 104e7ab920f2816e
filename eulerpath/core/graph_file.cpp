// Graph files without a toolkit: the format of a name, the file's bytes, text or not, and CSV.
#include "eulerpath/core/graph_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace eulerpath {

namespace {

// Only `name` is lowered, so `suffix` has to be given in lower case: "K.CSV" matches ".csv", but
// nothing matches ".CSV". The cast matters because std::tolower is undefined for a negative char,
// which a byte of a non-ASCII name can be.
bool EndsWith(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  const std::string_view end = name.substr(name.size() - suffix.size());
  return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

std::string_view WithoutBom(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string ReadFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "такого файла нет";
    case EACCES:
    case EPERM:
      return "нет права читать этот файл";
    case EISDIR:
      return "это папка, а не файл";
    case ELOOP:
      return "ссылка указывает сама на себя";
    case ENAMETOOLONG:
      return "слишком длинное имя файла";
    default:
      return std::string("ошибка чтения: ") + std::strerror(error);
  }
}

// The length of the UTF-8 character starting at `at`, 0 when none starts there.
std::size_t Utf8At(std::string_view s, std::size_t at) {
  // `at` has to lie inside `s`, since its byte is read before any length check.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = byte(at);
  if (c < 0x80) return 1;
  std::size_t length = 0;
  unsigned lowest = 0;
  // C0 and C1 are left out because two bytes starting with them could only spell a code below
  // 0x80; bytes above F4 would start codes past 0x10FFFF.
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    lowest = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    lowest = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    lowest = 0x10000;
  } else {
    return 0;
  }
  // A character cut off by the end of the text counts as none, and this keeps the loop below from
  // reading past the view.
  if (at + length > s.size()) return 0;
  // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 80
  // 93 gives 2, then 0x80, then 0x2013.
  unsigned code = c & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  // Refuses overlong spellings (E0 80 AF decodes to 0x2F, below 0x800), surrogate halves, and
  // codes past Unicode's end such as F4 90 80 80, which is 0x110000.
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

ParsedGraph Fault(int line, const std::string& why) {
  ParsedGraph result;
  result.line = line;
  result.error = "Строка " + std::to_string(line) + ": " + why;
  return result;
}

std::string Trimmed(std::string_view cell) {
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!cell.empty() && space(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && space(cell.back())) cell.remove_suffix(1);
  // One pair of quotes is removed, then the spaces inside it, so `" 1 "` becomes `1` and `""`
  // becomes an empty cell. The size check keeps a lone quote from serving as both ends.
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
    cell = cell.substr(1, cell.size() - 2);
  while (!cell.empty() && space(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && space(cell.back())) cell.remove_suffix(1);
  return std::string(cell);
}

// Whether cells[from..] are "1", "2", ... in order, at least one.
bool Numbering(const std::vector<std::string>& cells, std::size_t from) {
  if (cells.size() <= from) return false;
  for (std::size_t i = from; i < cells.size(); ++i) {
    // Compared as text, so "01" or "1.0" is not a number of the sequence.
    if (cells[i] != std::to_string(i - from + 1)) return false;
  }
  return true;
}

// False for an empty cell, which lets ParseCsv accept an empty corner.
bool Digits(const std::string& cell) {
  return !cell.empty() &&
         std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

GraphFormat FormatOf(std::string_view name, std::string_view bytes) {
  // The suffix decides first; the bytes are looked at only when the name has none of these three.
  if (EndsWith(name, ".csv")) return GraphFormat::kCsv;
  if (EndsWith(name, ".graphml") || EndsWith(name, ".xml")) return GraphFormat::kGraphml;
  // XML in UTF-16: a byte order mark of its own, or the "<" with a zero byte beside it.
  for (std::string_view wide : {std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF"),
                                std::string_view("<\0", 2), std::string_view("\0<", 2)}) {
    if (bytes.starts_with(wide)) return GraphFormat::kGraphml;
  }
  const std::string_view text = WithoutBom(bytes);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Empty or blank bytes come out as text, and the text reader then reports them as empty.
  return first != std::string_view::npos && text[first] == '<' ? GraphFormat::kGraphml
                                                               : GraphFormat::kText;
}

FileBytes ReadGraphFile(const std::string& path) {
  FileBytes result;
  // O_NONBLOCK keeps the open of a pipe from waiting for a writer, and O_NOCTTY keeps a terminal
  // from becoming the controlling one. The kind of file is checked on the open descriptor, so the
  // check and the reads concern the same file even if the path is replaced meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    result.error = ReadFailure(errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = ReadFailure(errno);
  } else if (S_ISDIR(info.st_mode)) {
    // Opening a directory for reading succeeds, so it has to be recognised here; EISDIR is passed
    // by hand to get the same wording.
    result.error = ReadFailure(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    result.error = "это не обычный файл";
  } else if (static_cast<std::size_t>(info.st_size) > kLargestGraphFile) {
    result.error = "файл больше 1 МиБ (" + std::to_string(info.st_size / 1024) +
                   " КиБ), а граф из 10 вершин занимает меньше 1 КиБ: это не файл графа";
  } else {
    // Read to the limit and one byte past it, in case the file grew since fstat.
    std::string bytes(kLargestGraphFile + 1, '\0');
    std::size_t got = 0;
    // read may return fewer bytes than asked, so it is repeated until the end of the file or a
    // full buffer. A full buffer means the file is over the limit, as it has one byte to spare.
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.error = ReadFailure(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (result.error.empty() && got > kLargestGraphFile)
      result.error = "файл больше 1 МиБ: это не файл графа";
    if (result.error.empty()) {
      bytes.resize(got);
      result.bytes = std::move(bytes);
    }
  }
  ::close(fd);
  return result;
}

ParsedGraph TextFault(std::string_view bytes) {
  int line = 1;
  for (std::size_t at = 0; at < bytes.size();) {
    if (bytes[at] == '\0') return Fault(line, "в файле есть нулевой байт: это не текстовый файл");
    // A "\r\n" pair is counted once, at its "\n", and a lone "\r" counts too. The line readers
    // break text the same way, so line numbers agree between this fault and theirs.
    if (bytes[at] == '\n' ||
        (bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n')))
      ++line;
    const std::size_t length = Utf8At(bytes, at);
    if (length == 0)
      return Fault(line,
                   "байты, которые не складываются в буквы UTF-8: это не текстовый файл или "
                   "текст в другой кодировке");
    at += length;
  }
  return {};
}

ParsedGraph ParseCsv(std::string_view text) {
  text = WithoutBom(text);
  // One separator serves the whole text: a single semicolon anywhere makes every comma part of its
  // cell.
  const char separator = text.find(';') != std::string_view::npos ? ';' : ',';
  // The file's lines, cut into cells; blank lines stay, so that every error names its line.
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    std::vector<std::string> cells;
    const std::string_view line = text.substr(start, end - start);
    if (line.find_first_not_of(" \t") != std::string_view::npos) {
      std::size_t from = 0;
      while (true) {
        const std::size_t to = std::min(line.find(separator, from), line.size());
        cells.push_back(Trimmed(line.substr(from, to - from)));
        if (to == line.size()) break;
        from = to + 1;
      }
    }
    lines.push_back(std::move(cells));
    // Checked after the push, so a last line without a line break is kept; a text ending in a
    // break gets one more blank line, which does no harm.
    if (end == text.size()) break;
    start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
  }
  // A trailing separator leaves an empty last cell on every row: not a cell.
  const bool trailing = std::all_of(lines.begin(), lines.end(), [](const auto& cells) {
    // Every non-blank row must end in an empty cell, so one row with a filled last cell keeps the
    // column for all. A row of a single empty cell blocks it too, as removing that cell would turn
    // the row into a blank line.
    return cells.empty() || (cells.size() > 1 && cells.back().empty());
  });
  if (trailing) {
    for (auto& cells : lines)
      if (!cells.empty()) cells.pop_back();
  }

  std::vector<std::size_t> rows;  // the lines holding cells
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty()) rows.push_back(i);
  if (rows.empty()) return ParseMatrix("");

  // The header row: the numbers 1..n, with a corner cell before them or without.
  const std::vector<std::string>& top = lines[rows.front()];
  // A corner is a first cell that is not a number, as in ",1,2,3" or "v,1,2,3". It implies a label
  // column, which is then dropped without comparing its cells with the row numbers.
  const bool corner = !top.empty() && !Digits(top.front()) && Numbering(top, 1);
  // Two cells are required because a lone "1" could be a matrix cell; from "1,2" on, the row holds
  // a 2 and cannot belong to a matrix.
  const bool header = corner || (top.size() >= 2 && Numbering(top, 0));
  // Only the index goes; the line stays in `lines`, so later lines keep their numbers. If the
  // header was the only row, the matrix below is blank and is reported as empty.
  if (header) rows.erase(rows.begin());
  // The header column: each row starts with its number and has one cell more than there are rows.
  bool column = corner;
  if (!column && !rows.empty()) {
    column = true;
    for (std::size_t r = 0; r < rows.size() && column; ++r) {
      const auto& cells = lines[rows[r]];
      // The extra cell is what tells labels from data: in "1,0,1" and "2,1,0" there are 2 rows of
      // 3 cells starting with 1 and 2, so the first column goes and "0 1", "1 0" remain.
      column = cells.size() == rows.size() + 1 && cells.front() == std::to_string(r + 1);
    }
  }

  std::string matrix;
  std::size_t next = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each line of the file yields a line here, blank for a skipped header or an empty line, so
    // the line named in ParseMatrix's errors is the file's own.
    if (i > 0) matrix += '\n';
    if (next < rows.size() && rows[next] == i) {
      ++next;
      const auto& cells = lines[i];
      for (std::size_t c = column ? 1 : 0; c < cells.size(); ++c) {
        if (!matrix.empty() && matrix.back() != '\n') matrix += ' ';
        // An empty cell has to be written out, or it would vanish between the spaces and shorten
        // the row: "0,,1" becomes "0 0 1".
        matrix += cells[c].empty() ? "0" : cells[c];
      }
    }
  }
  // ParseMatrix rather than ParseGraph, which guesses the kind of text and could take a row such
  // as "1 2" for an edge.
  return ParseMatrix(matrix);
}

std::string CsvText(const Graph& graph) {
  std::string text = MatrixText(graph);
  // MatrixText puts tabs only between cells, so replacing them all gives the commas and no
  // trailing one.
  std::replace(text.begin(), text.end(), '\t', ',');
  return text;
}

std::string GraphText(const Graph& graph, GraphFormat format) {
  return format == GraphFormat::kCsv ? CsvText(graph) : MatrixText(graph);
}

ParsedGraph ParseGraphText(std::string_view bytes, GraphFormat format) {
  // Checked on the raw bytes, byte order mark included: it is valid UTF-8, ParseCsv strips it and
  // ParseGraph skips it as a separator.
  ParsedGraph fault = TextFault(bytes);
  if (!fault.ok()) return fault;
  return format == GraphFormat::kCsv ? ParseCsv(bytes) : ParseGraph(bytes);
}

}  // namespace eulerpath
