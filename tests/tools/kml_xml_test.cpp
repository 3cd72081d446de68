// The KML export read back by a real XML parser.

#include "tools/KmlExport.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace z51::tools {
namespace {

// Two points go through BuildKml and the result through QXmlStreamReader, so the document must be
// well-formed XML with the KML namespace on its root.
TEST(KmlXml, ParsesAndCarriesTheCoordinates) {
    const KmlResult kml = BuildKml({"header", "7,  01.05.2024 11:00:00, GPS, 55.75123, 37.61235",
                                    "00042,  01.05.2024 11:00:30, FULL, Lat=-033.50000, Lon=151.25000, TC=000001"});
    ASSERT_EQ(kml.error, "");
    QXmlStreamReader xml(QByteArray::fromStdString(kml.document));
    QString coordinates, placemarkName, rootNamespace;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"kml") rootNamespace = xml.namespaceUri().toString();
        if (xml.name() == u"coordinates") coordinates = xml.readElementText();
        if (xml.name() == u"Placemark") {
            // The placemark's first child element is its name, so its text is the track name.
            xml.readNextStartElement();
            placemarkName = xml.readElementText();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(rootNamespace, "http://www.opengis.net/kml/2.2");
    EXPECT_EQ(placemarkName, "Трек");
    // The element text begins and ends with line breaks, so splitting on any whitespace and
    // skipping empty parts leaves exactly the points.
    const QStringList points = coordinates.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0], "37.61235,55.75123,0");
    const QStringList second = points[1].split(',');
    // The values are compared as numbers, so the check does not depend on how many digits the
    // export writes.
    EXPECT_DOUBLE_EQ(second[0].toDouble(), 151.25);
    EXPECT_DOUBLE_EQ(second[1].toDouble(), -33.5);
}

}  // namespace
}  // namespace z51::tools
