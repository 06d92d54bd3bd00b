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

// One load per input, to keep the run fast: an input of even length is loaded as a file, one of
// odd length as a text (a mutation that changes the length moves it to the other load). The
// regression test runs every kept input through both.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size % 2 == 0)
        fuzz::CarregarComoArquivo(bytes, ArquivoTemporario());
    else
        fuzz::CarregarComoTexto(bytes);
    return 0;
}
