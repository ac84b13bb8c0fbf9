// Scraped pages are hostile input: extracting and decoding "__NEXT_DATA__"
// from any bytes must give a record or a typed error, never crash.
#include "Core/Networking/APIError.h"
#include "Core/Repositories/ZelturoRepository.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        static ZelturoRepository repository(QStringLiteral("en"));
        const NextDataRoot root = ZelturoRepository::parseNextData(page);
        (void)repository.extractMediaInfo(root);
    } catch (const jsonc::DecodingError&) {
    } catch (const APIError&) {
    }
    return 0;
}
