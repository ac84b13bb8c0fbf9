// Scraped pages are hostile input: reading the "__NEXT_DATA__" element out of
// any bytes must give its text or a refusal, and decoding that text a record
// or a typed error, never a crash.
#include "Core/Html/ElementDataText.h"
#include "Core/Networking/APIError.h"
#include "Core/Repositories/ZelturoRepository.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes as they come, not UTF-8 or with NUL bytes among them.
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Html::DataText text = Html::elementDataText(bytes, u"__NEXT_DATA__");
    if (text.isFound() && !QByteArrayView(text.text()).isValidUtf8())
        std::abort();

    // The whole way, as the repository reads a fetched page.
    const QString page = QString::fromUtf8(bytes);
    try {
        static ZelturoRepository repository(QStringLiteral("en"));
        const NextDataRoot root = ZelturoRepository::parseNextData(page);
        (void)repository.extractMediaInfo(root);
    } catch (const jsonc::DecodingError&) {
    } catch (const APIError&) { }
    return 0;
}
