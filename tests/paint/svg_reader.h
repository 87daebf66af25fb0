#pragma once
// What a reader of an SVG document the program wrote finds in it: its size,
// its elements in order, the rectangles and the polygons with their colours.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "colour.h"
#include "recording_sink.h"

namespace tolmek {

// "#rrggbb" as a colour; anything else as a value no colour has.
inline Colour ParseColour(QStringView text) {
  bool ok = false;
  const uint rgb = text.mid(1).toUInt(&ok, 16);
  if (!ok || text.size() != 7 || text[0] != QLatin1Char('#')) return 0xFFFFFFFFu;
  return MakeColour(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                    static_cast<std::uint8_t>(rgb));
}

// What a reader of the document finds in it.
struct ReadSvg {
  QString width, height, viewBox;
  QStringList elements;  // local names in document order
  QStringList rects;     // "x y width height fill" of each <rect>
  QString polygonGroupTransform;
  std::vector<PaintedPolygon> polygons;
  QString error;
};

inline ReadSvg Read(const QByteArray& text) {
  ReadSvg read;
  QXmlStreamReader xml(text);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    const QString name = xml.name().toString();
    read.elements << name;
    if (name == QLatin1String("svg")) {
      if (xml.namespaceUri() != QLatin1String("http://www.w3.org/2000/svg")) read.error = "not in the SVG namespace";
      read.width = a.value("width").toString();
      read.height = a.value("height").toString();
      read.viewBox = a.value("viewBox").toString();
    } else if (name == QLatin1String("rect")) {
      read.rects << QStringList{a.value("x").toString(), a.value("y").toString(), a.value("width").toString(),
                                a.value("height").toString(), a.value("fill").toString()}
                        .join(' ');
    } else if (name == QLatin1String("g")) {
      read.polygonGroupTransform = a.value("transform").toString();
    } else if (name == QLatin1String("polygon")) {
      PaintedPolygon polygon;
      for (const QStringView corner : a.value("points").split(QLatin1Char(' '))) {
        const auto xy = corner.split(QLatin1Char(','));
        bool okX = false, okY = false;
        polygon.corners.push_back({xy.value(0).toLongLong(&okX), xy.value(1).toLongLong(&okY)});
        if (xy.size() != 2 || !okX || !okY) read.error = "corner not two integers: " + corner.toString();
      }
      polygon.fill = ParseColour(a.value("fill"));
      polygon.pen = ParseColour(a.value("stroke"));
      bool ok = false;
      polygon.penWidth = a.value("stroke-width").toInt(&ok);
      if (!ok) read.error = "stroke-width not an integer";
      read.polygons.push_back(polygon);
    }
  }
  if (xml.hasError()) read.error = xml.errorString();
  return read;
}

inline ReadSvg Read(const std::string& text) { return Read(QByteArray::fromStdString(text)); }

}  // namespace tolmek
