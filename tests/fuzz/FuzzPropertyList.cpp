// The particle files' property-list reader: any bytes either parse or give an error.
#include "engine/render/particles/ParticleDefinition.h"
#include "engine/render/particles/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto list = eng::PropertyList::parse(xml, error))
        (void)eng::ParticleDefinition::fromPropertyList(*list);
    return 0;
}
