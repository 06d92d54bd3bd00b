#pragma once
// One arbitrary input through the loading of NF-e documents, as the fuzzer and the regression
// test run it.
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

// An input that ended in neither documents nor an error the loading may raise.
class UnexpectedOutcome : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Each load runs in a component of its own. Any outcome other than documents or a reading error
// raises UnexpectedOutcome (or lets the unexpected exception through).

// The bytes as the file at ArquivoTemporario (written here), through LoadFromFile.
void CarregarComoArquivo(std::string_view bytes, const std::string& ArquivoTemporario);
// The bytes decoded from UTF-8, through LoadFromString.
void CarregarComoTexto(std::string_view bytes);
// Both.
void CarregarEntrada(std::string_view bytes, const std::string& ArquivoTemporario);

}  // namespace fuzz
