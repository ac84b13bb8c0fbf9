#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace testsupport {

// The service's answer around `data`, as a successful request gets it.
inline QByteArray envelope(const QJsonValue& data)
{
    return QJsonDocument(QJsonObject{{"code", 100000}, {"msg", "success"}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

}  // namespace testsupport
