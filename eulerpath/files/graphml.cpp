// GraphML both ways through QXmlStreamReader and QXmlStreamWriter.
#include "eulerpath/files/graphml.h"

#include <QByteArray>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/app_text.h"
#include "eulerpath/core/graph_file.h"

namespace eulerpath {

namespace {

// The capital letter suits a message standing alone. When OpenGraphFile puts the text after a
// colon, its Lowered turns the first letter small, so the prefix must go on starting with that
// letter.
ParsedGraph Fault(qint64 line, const std::string& why) {
  ParsedGraph result;
  result.line = static_cast<int>(line);
  result.error = "Строка " + std::to_string(line) + ": " + why;
  return result;
}

std::string Utf8(QStringView text) { return text.toString().toStdString(); }

// «id» as a message quotes it, cut after 30 characters, its control characters visible.
std::string Quote(QStringView text) {
  // The mark of a cut appears only when something was cut: an id of 30 characters is quoted whole,
  // one of 31 shows the first 30 and then «…».
  return "«" + platform::VisibleControls(Utf8(text.left(30))) + (text.size() > 30 ? "…»" : "»");
}

const QLatin1String kGraphmlNamespace("http://graphml.graphdrawing.org/xmlns");

// Whether the element read now is GraphML's: of its namespace, or of none, as in files written
// without one. A tool's own elements (yEd's <y:node>, say) are not.
bool Ours(const QXmlStreamReader& xml) {
  return xml.namespaceUri().isEmpty() || xml.namespaceUri() == kGraphmlNamespace;
}

// An XML Schema boolean ("true" or "1", "false" or "0", spaces around allowed): 1, 0, or -1 for
// anything else.
int SchemaBoolean(QStringView value) {
  // After trimming, the comparison is exact and case-sensitive: " true " gives 1, while "TRUE" and
  // an empty value give -1.
  value = value.trimmed();
  if (value == u"true" || value == u"1") return 1;
  if (value == u"false" || value == u"0") return 0;
  return -1;
}

// Whether `bytes` are in UTF-16 or UTF-32, by a byte order mark or the zero bytes around the
// first "<": the XML reader reads them, and the zeros are no fault.
bool WideEncoding(std::string_view bytes) {
  // The views holding a NUL need their length of 2 spelled out, since one made from the bare
  // literal would stop at the NUL. The first test also covers the UTF-32 little-endian mark, which
  // begins with the same two bytes; the last covers the big-endian one.
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
         bytes.starts_with(std::string_view("<\0", 2)) ||
         bytes.starts_with(std::string_view("\0<", 2)) ||
         bytes.starts_with(std::string_view("\0\0", 2));
}

// An edge as the file names it, held until all nodes are read, because GraphML lets an edge stand
// before the nodes it joins. The line is kept so that an error found later still points at the
// edge.
struct PendingEdge {
  QString source;
  QString target;
  qint64 line = 0;
};

}  // namespace

std::string GraphmlText(const Graph& graph) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("graphml"));
  // The namespace declarations and the schemaLocation attribute belong to <graphml>, so they must
  // be written before <graph> is started.
  xml.writeDefaultNamespace(kGraphmlNamespace);
  xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                     QStringLiteral("xsi"));
  xml.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                     QStringLiteral("schemaLocation"),
                     QStringLiteral("http://graphml.graphdrawing.org/xmlns "
                                    "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd"));
  xml.writeStartElement(QStringLiteral("graph"));
  xml.writeAttribute(QStringLiteral("id"), QStringLiteral("G"));
  xml.writeAttribute(QStringLiteral("edgedefault"), QStringLiteral("undirected"));
  for (int v = 1; v <= graph.n; ++v) {
    xml.writeEmptyElement(QStringLiteral("node"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(v));
  }
  for (const auto& [u, v] : graph.edges) {
    xml.writeEmptyElement(QStringLiteral("edge"));
    xml.writeAttribute(QStringLiteral("source"), QString::number(u));
    xml.writeAttribute(QStringLiteral("target"), QString::number(v));
  }
  // Closes <graph> and <graphml>, which are still open here; the nodes and edges were written as
  // empty elements and need no closing.
  xml.writeEndDocument();
  return bytes.toStdString();
}

// Works in two passes. The loop streams the first <graph>, numbering nodes and collecting edges by
// id; only after it ends are ids turned into numbers and unknown ends, loops and duplicates
// refused. So a fault the loop meets on a later line is reported before, say, an unknown vertex on
// an earlier one.
ParsedGraph ParseGraphml(std::string_view bytes) {
  // The reader gets raw bytes, not a decoded string, so that it can work out the encoding from the
  // byte order mark or the declaration.
  QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QHash<QString, int> number;  // of each node id, from 1
  std::vector<PendingEdge> edges;
  bool root = false;
  int graphs = 0;     // <graph> elements met
  int depth = 0;      // inside the first graph: how deep
  bool done = false;  // the first graph ended
  bool directedDefault = false;
  // atEnd() is also true after an XML error, so the loop stops there and the error is sorted out
  // below. Once the first graph has ended, nothing after it is read.
  while (!xml.atEnd() && !done) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) {
      // depth counts the open elements from <graph> inwards: <graph> makes it 1, <node> 2, </node>
      // 1, </graph> 0, which ends the reading. An empty <node/> also reports an end. Before the
      // graph, the test of graphs keeps depth untouched.
      if (graphs == 1 && --depth == 0) done = true;
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    const qint64 line = xml.lineNumber();
    if (!root) {
      if (name != u"graphml" || !Ours(xml))
        return Fault(line, "это не GraphML: документ начинается с <" + Utf8(xml.qualifiedName()) +
                               ">, а не с <graphml>");
      root = true;
      continue;
    }
    if (!Ours(xml)) {  // another tool's element, whatever its name: skipped whole
      // This consumes the matching end tag too, so a skipped element must not raise depth.
      xml.skipCurrentElement();
      continue;
    }
    if (name == u"graph") {
      // Reading stops at the end of the first graph, so a second <graph> met here can only lie
      // inside it.
      if (graphs == 1)
        return Fault(line, "граф внутри вершины (<graph> в <graph>) не поддерживается");
      ++graphs;
      depth = 1;
      const QStringView edgedefault = xml.attributes().value(QLatin1String("edgedefault"));
      if (edgedefault.isEmpty())
        return Fault(line,
                     "у <graph> не сказано edgedefault=\"undirected\": по правилам GraphML такой "
                     "граф ориентированный, а программа работает с неориентированными графами");
      // A directed default is not refused yet: each edge may still override it with its own
      // directed="false".
      directedDefault = edgedefault != u"undirected";
      if (directedDefault && edgedefault != u"directed")
        return Fault(line, "edgedefault=" + Quote(edgedefault) +
                               ": бывает только \"undirected\" или \"directed\"");
      continue;
    }
    if (graphs == 0) {  // keys and descriptions before the graph
      xml.skipCurrentElement();
      continue;
    }
    if (name == u"node") {
      const QString id = xml.attributes().value(QLatin1String("id")).toString();
      if (id.isEmpty()) return Fault(line, "у вершины <node> нет id");
      // Tested before the limit, so an id repeated after ten nodes is called a duplicate and not
      // an eleventh vertex.
      if (number.contains(id)) return Fault(line, "вершина " + Quote(id) + " объявлена второй раз");
      if (number.size() == kMaxGraphVertices)
        return Fault(line,
                     "вершина " + Quote(id) + " — одиннадцатая, а вершин может быть от 1 до 10");
      // The size is taken before the insertion, so the first id gets 1, the second 2, and so on
      // without gaps.
      number.insert(id, static_cast<int>(number.size()) + 1);
      // The node is entered, not skipped, which is how a <graph> nested in it is met and refused.
      // Its end tag takes this 1 back.
      ++depth;
      continue;
    }
    if (name == u"edge") {
      const QXmlStreamAttributes attributes = xml.attributes();
      // Presence is asked separately because a missing attribute falls back to the graph's
      // default, while directed="" is a wrong value.
      const bool saysDirected = attributes.hasAttribute(QLatin1String("directed"));
      const QStringView directed = attributes.value(QLatin1String("directed"));
      const int own = saysDirected ? SchemaBoolean(directed) : -1;
      if (saysDirected && own < 0)
        return Fault(line,
                     "directed=" + Quote(directed) +
                         " у ребра <edge>: бывает только \"true\", \"1\", \"false\" или \"0\"");
      // The edge's own word wins over the default: directed="false" is accepted under a directed
      // default, and directed="true" is refused under an undirected one.
      if (own == 1 || (!saysDirected && directedDefault))
        return Fault(line, "ребро <edge> ориентированное (" +
                               (saysDirected ? "directed=\"" + Utf8(directed) + "\""
                                             : std::string("edgedefault=\"directed\"")) +
                               "), а программа работает с неориентированными графами");
      PendingEdge edge{attributes.value(QLatin1String("source")).toString(),
                       attributes.value(QLatin1String("target")).toString(), line};
      if (edge.source.isEmpty() || edge.target.isEmpty())
        return Fault(line, "у ребра <edge> нет source или target");
      edges.push_back(std::move(edge));
      ++depth;
      continue;
    }
    if (name == u"hyperedge")
      return Fault(line,
                   "гиперребро <hyperedge> соединяет больше двух вершин, а ребро графа — две");
    // key, data, desc, default, port and anything of other tools: skipped whole.
    xml.skipCurrentElement();
  }
  // Comes before the general XML errors so that a fault of the bytes themselves gets the more
  // telling message. A document declaring another encoding is left out, as its bytes need not be
  // valid UTF-8.
  if (xml.hasError() && !WideEncoding(bytes) &&
      (xml.documentEncoding().isEmpty() ||
       xml.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)) {
    // A document in UTF-8, as one without a declaration is: a NUL byte or bytes of another
    // encoding are said as they are in a text file.
    ParsedGraph fault = TextFault(bytes);
    if (!fault.ok()) return fault;
  }
  // A premature end is held back for the next check, which tells the user plainly that the file is
  // cut short.
  if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
    return Fault(xml.lineNumber(),
                 "файл не является правильным XML (" + Utf8(xml.errorString()) + ")");
  if (!done && xml.hasError())
    return Fault(xml.lineNumber(), "файл обрывается посреди XML: нет закрывающих тегов");
  if (!root) return Fault(1, "это не GraphML: в файле нет элемента <graphml>");
  if (graphs == 0) return Fault(xml.lineNumber(), "в файле нет графа (элемента <graph>)");
  if (number.isEmpty()) return Fault(xml.lineNumber(), "в графе нет ни одной вершины <node>");

  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<int, int>> pairs;
  for (const PendingEdge& edge : edges) {
    for (const QString* end : {&edge.source, &edge.target}) {
      // Must come before value(), which would give 0 for an unknown id, and 0 is no vertex number.
      if (!number.contains(*end))
        return Fault(edge.line, "ребро ведёт к вершине " + Quote(*end) + ", которой нет в графе");
    }
    int u = number.value(edge.source);
    int v = number.value(edge.target);
    if (u == v)
      return Fault(edge.line, "петля у вершины " + Quote(edge.source) +
                                  ": ребро не может соединять вершину с самой собой");
    // With the smaller number first, an edge given as 3-1 becomes (1, 3) and is found equal to an
    // earlier 1-3. The messages still quote the ids as the file has them.
    if (u > v) std::swap(u, v);
    if (!seen.insert({u, v}).second)
      return Fault(edge.line, "второе ребро между вершинами " + Quote(edge.source) + " и " +
                                  Quote(edge.target) +
                                  ": кратные рёбра матрица смежности не хранит");
    pairs.push_back({u, v});
  }
  ParsedGraph result;
  // By now the pairs are free of loops and repeats, have u < v with both ends in 1..n, and stand
  // in file order.
  result.graph = GraphOfEdges(static_cast<int>(number.size()), std::move(pairs));
  return result;
}

}  // namespace eulerpath
