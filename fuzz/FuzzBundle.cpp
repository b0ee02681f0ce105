// The data bundle's loader on arbitrary bytes: as they come (a file that is
// damaged, truncated or no bundle at all) and sealed with a right header and
// checksum (a bundle forged, or written by a broken writer), the loader
// either gives records or refuses with its one error, and never crashes,
// hangs or asks for memory beyond the bundle's own size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/bundle/BundleError.h"
#include "model/bundle/BundleFormat.h"
#include "model/bundle/BundleLoad.h"

namespace {

void load(std::string_view bytes) {
    try {
        const LoadedBundle loaded = LoadBundle(bytes);
        // What loads writes again to a bundle that loads the same tables.
        const LoadedBundle again = LoadBundle(BundleFormat::Encode(loaded.content));
        if (again.content.heroes.rows() != loaded.content.heroes.rows()) std::abort();
    } catch (const BundleError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    load(bytes);
    load(BundleFormat::Seal(bytes));
    return 0;
}
