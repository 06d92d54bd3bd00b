// libFuzzer target: arbitrary bytes through LoadFromFile and LoadFromString.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "NfeLoadRoad.h"

namespace {

// One scratch file per fuzzing process, in memory where the system offers it.
const std::string& ArquivoTemporario() {
    static const std::string caminho = [] {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path pasta =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return (pasta / ("nfe_load_fuzz_" + std::to_string(::getpid()) + ".xml")).string();
    }();
    return caminho;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CarregarEntrada(std::string_view(reinterpret_cast<const char*>(data), size),
                          ArquivoTemporario());
    return 0;
}
