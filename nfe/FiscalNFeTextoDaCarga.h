#pragma once
// The whole-text forms of the loading road made straight from the file's bytes: each gives what
// widening the bytes and running the text routines over the widened text gives, without the
// forms in between (a large file is otherwise copied several times over before it is read).
#include <string>
#include <string_view>

namespace nfe {

// The 8-bit text that the documents are cut from:
// Utf16ToAnsi(ConverteXMLtoNativeString(t)), t being the widened bytes behind the UTF-8
// declaration when inserirDeclaracaoUTF8 is set and they hold none. Converted in place.
std::string TextoNativoDosBytes(std::string bytes, bool inserirDeclaracaoUTF8);

// Whether ObtemDeclaracaoXML of the widened bytes is not empty.
bool BytesTemDeclaracao(std::string_view bytes);

// XmlEhUTF8 of the widened bytes.
bool BytesDeclaramUTF8(std::string_view bytes);

// ConverteXMLtoUTF8 of the widened bytes.
std::u16string XMLOriginalDosBytes(std::string_view bytes);

// FastStringReplace(texto, padrao, u"", rfReplaceAll), without a second text.
void RemoverTodas(std::u16string& texto, std::u16string_view padrao);

}  // namespace nfe
