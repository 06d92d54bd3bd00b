// One purchase import in a process of its own, for the tests that kill it or run two at once.
// Arguments: the database path, the invoice file, and "server" to reach the database through
// the server named by the ARDENTIA_FB_* variables (else the embedded engine opens the file).
// It prints "ready" once connected and loaded, waits for a line on standard input, then prints
// every log line as written and ends with "end: Done", "end: Refused: <message>" or
// "error: <message>".
#include <cstdio>
#include <iostream>
#include <string>

#include "FiscalNFe.h"
#include "PurchaseImport.h"
#include "import/LoginState.h"
#include "rtl/Text.h"
#include "support/TempDatabase.h"
#include "untDM.h"

namespace {

class PrintedOutput : public ImportOutput {
  public:
    void ClearLog() override {}
    void Log(const std::u16string& line) override {
        std::cout << rtl::Utf16ToUtf8(line) << std::endl;  // flushed: the parent acts on it
    }
    void Summary(const std::u16string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: import_child <database> <invoice> [server]\n";
        return 2;
    }
    try {
        TDM dm("/nonexistent");
        test_support::DatabaseLocation location;
        if (argc > 3 && std::string(argv[3]) == "server") {
            if (auto server = test_support::ServerFromEnvironment()) location = *server;
        }
        dm.BcoDados.SetHostName(location.host);
        dm.BcoDados.SetPort(location.port);
        dm.BcoDados.SetUser(location.user);
        dm.BcoDados.SetPassword(location.password);
        dm.BcoDados.SetDatabase(argv[1]);
        dm.BcoDados.SetLibraryLocation(test_support::ClientLibraryPath());
        dm.BcoDados.Connect();
        import_test::OpenAsAfterLogin(dm);

        nfe::TFiscalNFe component;
        component.NotasFiscais().LoadFromFile(rtl::Utf8ToUtf16(argv[2]));
        std::cout << "ready" << std::endl;
        std::string go;
        std::getline(std::cin, go);

        PrintedOutput output;
        const ImportResult result =
            ImportPurchase(dm, 1, component.NotasFiscais(), import_test::chosenAccount, output);
        std::cout << (result.end == ImportEnd::Done
                          ? std::string("end: Done")
                          : "end: Refused: " + rtl::Utf16ToUtf8(result.message))
                  << std::endl;
    } catch (const std::exception& error) {
        std::cout << "error: " << error.what() << std::endl;
    }
    return 0;
}
