#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

/// The texts of a configuration document with their JSON paths ("global.video_1_src[0]"),
/// objects in key order, for the checks that look at values wherever they lie.
namespace DocumentValues {

struct Value {
    QString where;
    QString text;
};

std::vector<Value> texts(const QJsonObject& document);
/// The texts that name a picture or a video of the package (by their extension).
std::vector<Value> files(const QJsonObject& document);
bool namesPicture(const QString& value);
bool namesVideo(const QString& value);

} // namespace DocumentValues
