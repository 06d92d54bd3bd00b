#pragma once
// The tag reader: finds groups and fields of an NF-e text by plain text search.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TaggedText.h"
#include "rtl/Variant.h"

namespace nfe {

// How rCampo converts a field's content.
enum TTipoCampo : uint8_t {
    tcStr,
    tcInt,
    tcDat,
    tcDatHor,
    tcEsp,
    tcDe2,
    tcDe3,
    tcDe4,
    tcDe5,
    tcDe6,
    tcDe7,
    tcDe8,
    tcDe10,
    tcHor,
    tcDatCFe,
    tcHorCFe,
    tcDatVcto,
    tcDatHorCFe,
    tcBoolStr,
    tcStrOrig,
    tcNumStr,
    tcInt64,
    tcDe1,
    tcDatBol,
};

class TLeitor {
  public:
    TLeitor();

    const std::u16string& Arquivo() const;
    void SetArquivo(std::u16string value);
    // A part of a text that has an index of its tags.
    struct TParte {
        std::shared_ptr<const TaggedText> Texto;
        size_t Inicio = 0;
        size_t Fim = 0;
        std::u16string_view Vista() const {
            return std::u16string_view(Texto->Text()).substr(Inicio, Fim - Inicio);
        }
    };
    // Arquivo as the part of the text it shares: handed back to SetArquivo, or cut into
    // smaller parts for it, it costs no copy and no new index.
    TParte ParteDoArquivo() const { return {arquivo_.text, arquivo_.begin, arquivo_.end}; }
    // Arquivo becomes Parte.Vista(), sharing the text and its index (Fim is taken to the text's
    // end at most).
    void SetArquivo(TParte Parte);
    const std::u16string& Grupo() const;
    // Grupo as the part of the text it was cut from: two extractions that give the same part
    // gave the same group.
    TParte ParteDoGrupo() const { return {grupo_.text, grupo_.begin, grupo_.end}; }
    // Arquivo() as the group shares the whole text and its index: no copy, no new index.
    void SetGrupo(std::u16string_view value);

    // With it set, the decimal read types take their content as digits with implied decimals.
    bool FloatIsIntString = false;

    // The item-th group (1 for the first) from <TagInicio ...> to </TagFim> (TagInicio's name
    // when TagFim is empty) in the text of level nivel - 1; stored as level nivel and as Grupo.
    // The empty text when there is none (level nivel then keeps its text). nivel is 1 to 10.
    std::u16string rExtrai(int nivel, std::u16string_view TagInicio,
                           std::u16string_view TagFim = u"", int item = 1);
    // rExtrai without making a copy of the group's text: whether there was a group.
    bool SelecionaGrupo(int nivel, std::u16string_view TagInicio, std::u16string_view TagFim = u"",
                        int item = 1);
    // The content of the first TAG element of Grupo (tag names without regard to case),
    // converted by Tipo. The result holds text, an integer, a 64-bit integer, a double or a
    // date-time; an absent tag of the integer, date and time types gives the integer 0.
    rtl::Variant rCampo(TTipoCampo Tipo, std::u16string_view TAG,
                        std::u16string_view TAGparada = u"");
    // The CNPJ of Grupo, or its CPF when the CNPJ is blank.
    std::u16string rCampoCNPJCPF(std::u16string_view TAGparada = u"");
    // The value of an attribute of Grupo (text; empty when absent); Atributo may end with "=".
    rtl::Variant rAtributo(std::u16string_view Atributo, std::u16string_view Tag = u"");
    // 1-based position of the last occurrence of SubStr in S; 0 when there is none.
    static int PosLast(std::u16string_view SubStr, std::u16string_view S);

    void GroupStore();
    void GroupRestore(bool ARemoveLast = true);

    // Loads a text file (byte-order mark detection, else the ANSI code page; lines joined with
    // CR LF and one after the last line). EFOpenError "Cannot open file "%s". %s".
    bool CarregarArquivo(const std::u16string& CaminhoArquivo);
    // Arquivo := the text held by the stream (its bytes in the ANSI code page).
    bool CarregarArquivo(std::istream& Stream);

  private:
    // A part of a text: levels, the group and the saved groups are cut from the text they were
    // extracted from, without copies, so that a nested extraction or a field read searches that
    // text's index within the part.
    struct Span {
        std::shared_ptr<const TaggedText> text = EmptyText();
        size_t begin = 0;
        size_t end = 0;
        std::u16string_view View() const;
    };

    static std::shared_ptr<const TaggedText> EmptyText();
    // Level 0 is Arquivo; "List index out of bounds (%d)" outside 0 to 10.
    const Span& Level(int index) const;
    void SetGrupoSpan(Span value);
    // The parts of the text being replaced get texts of their own, so that it can go.
    void DetachFrom(const std::shared_ptr<const TaggedText>& old);
    Span arquivo_;
    mutable std::u16string arquivoText_;  // Arquivo() of a part of a text, made when asked
    mutable bool arquivoTextValid_ = false;
    Span grupo_;
    mutable std::u16string grupoText_;  // Grupo() of a part of a text, made when asked
    mutable bool grupoTextValid_ = false;
    std::array<Span, 11> levels_;
    // Where the last extraction from each level stopped skipping occurrences: reading the
    // occurrences of a group one after another then scans the level text once, not once per
    // occurrence. A level's version changes whenever its text does.
    struct SkipMark {
        uint64_t version = 0;
        std::u16string tagFim;  // the name its closing tags carry
        int item = 0;
        size_t offset = 0;
    };
    std::array<uint64_t, 11> versions_{};
    std::array<SkipMark, 11> marks_;
    uint64_t lastVersion_ = 0;
    std::vector<Span> saved_;
};

}  // namespace nfe
