#include "Core/Models/RecordSupport.h"

#include <QRandomGenerator>
#include <QUuid>

namespace models {

QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

std::int64_t runStableTextHash(const QString& text)
{
    // Our own seed rather than Qt's global one, which a test may reset mid-run.
    static const size_t seed = static_cast<size_t>(QRandomGenerator::system()->generate64());
    return static_cast<std::int64_t>(qHash(text, seed));
}

}  // namespace models
