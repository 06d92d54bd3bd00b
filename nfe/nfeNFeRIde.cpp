// Reading steps of the identification and the parties.
#include "nfeNFeRCampo.h"
#include "nfeNFeRGrupos.h"

namespace nfe {

namespace {

// Reads one NFref occurrence, chosen by the caller. Each of the two inner blocks is entered only
// when its key tag (refNF or refNFP) reads as non-empty text; otherwise RefNF or RefNFP keeps what
// it held. The refNFe, refNFeSig, refCTe and coupon fields are read in every case.
void LerNFref(TLeitor& Leitor, TNFrefCollectionItem& Ref) {
    // Every tag is searched in the whole NFref group, so a refNF or refNFP model also reaches
    // the coupon's model below.
    Ref.refNFe = LerTexto(Leitor, u"refNFe", tcEsp);
    Ref.refNFeSig = LerTexto(Leitor, u"refNFeSig", tcEsp);
    // refNF is read as written (tcEsp), so only its presence is tested here; the block then reads
    // cUF, AAMM and the others from the whole NFref group.
    if (!LerTexto(Leitor, u"refNF", tcEsp).empty()) {
        TRefNF& nf = Ref.RefNF;
        nf.cUF = LerInteiro(Leitor, u"cUF");
        nf.AAMM = LerTexto(Leitor, u"AAMM", tcEsp);
        nf.CNPJ = LerTexto(Leitor, u"CNPJ", tcEsp);
        nf.modelo = LerInteiro(Leitor, u"mod");
        nf.serie = LerInteiro(Leitor, u"serie");
        nf.nNF = LerInteiro(Leitor, u"nNF");
    }
    if (!LerTexto(Leitor, u"refNFP", tcEsp).empty()) {
        TRefNFP& nfp = Ref.RefNFP;
        nfp.cUF = LerInteiro(Leitor, u"cUF");
        nfp.AAMM = LerTexto(Leitor, u"AAMM", tcEsp);
        // The refNFP party is read through rCampoCNPJCPF, not as a plain CNPJ tag like refNF's.
        nfp.CNPJCPF = Leitor.rCampoCNPJCPF();
        nfp.IE = LerTexto(Leitor, u"IE", tcEsp);
        nfp.modelo = Leitor.rCampo(tcInt, u"mod").AsString();  // "04" is kept as "4"
        nfp.serie = LerInteiro(Leitor, u"serie");
        nfp.nNF = LerInteiro(Leitor, u"nNF");
    }
    Ref.refCTe = LerTexto(Leitor, u"refCTe", tcEsp);
    // The coupon's mod is read as a code, while the same tag is read as a number for refNF and as
    // text for refNFP.
    Ref.RefECF.modelo = LerCodigo(Leitor, u"mod", StrToECFModRef);
    Ref.RefECF.nECF = LerTexto(Leitor, u"nECF");
    Ref.RefECF.nCOO = LerTexto(Leitor, u"nCOO");
}

// The issuer's and the recipient's address: a missing country is Brazil.
void LerEndereco(TLeitor& Leitor, TEndereco& Ender) {
    Ender.xLgr = LerTexto(Leitor, u"xLgr");
    Ender.nro = LerTexto(Leitor, u"nro");
    Ender.xCpl = LerTexto(Leitor, u"xCpl");
    Ender.xBairro = LerTexto(Leitor, u"xBairro");
    Ender.cMun = LerInteiro(Leitor, u"cMun");
    Ender.xMun = LerTexto(Leitor, u"xMun");
    Ender.UF = LerTexto(Leitor, u"UF");
    Ender.CEP = LerInteiro(Leitor, u"CEP");
    // A cPais read as 0, whether the tag is absent or written as 0, takes the default code. For
    // example, an enderEmit without cPais ends with cPais 1058.
    Ender.cPais = LerInteiro(Leitor, u"cPais");
    if (Ender.cPais == 0) Ender.cPais = 1058;
    Ender.xPais = LerTexto(Leitor, u"xPais");
    // This check is separate from the cPais one. An address with a cPais but no xPais still gets
    // "BRASIL" as its name.
    if (Ender.xPais.empty()) Ender.xPais = u"BRASIL";
    Ender.fone = LerTexto(Leitor, u"fone");
}

// The group selected again, then its address inside it.
void LerEnderecoDe(TLeitor& Leitor, std::u16string_view Grupo, std::u16string_view GrupoEnder,
                   TEndereco& Ender) {
    // The level-2 search runs inside the level-1 group just selected, so the address comes only
    // from that party's group. If either group is missing, Ender is left untouched.
    if (!Leitor.SelecionaGrupo(1, Grupo)) return;
    if (!Leitor.SelecionaGrupo(2, GrupoEnder)) return;
    LerEndereco(Leitor, Ender);
}

}  // namespace

// Without an ide group, Ide is left as it was, including NFref.
void LerIde(TLeitor& Leitor, TIde& Ide, double Versao) {
    if (!Leitor.SelecionaGrupo(1, u"ide")) return;
    Ide.cUF = LerInteiro(Leitor, u"cUF");
    Ide.cNF = LerInteiro(Leitor, u"cNF");
    // A cNF read as 0, whether absent or written as 0, is stored as -2.
    if (Ide.cNF == 0) Ide.cNF = -2;
    Ide.natOp = LerTexto(Leitor, u"natOp");
    Ide.indPag = LerCodigo(Leitor, u"indPag", StrToIndpag);
    Ide.modelo = LerInteiro(Leitor, u"mod");
    Ide.serie = LerInteiro(Leitor, u"serie");
    Ide.nNF = LerInteiro(Leitor, u"nNF");
    // Before version 3, date and hour come from separate tags. From version 3, the combined tags
    // dhEmi and dhSaiEnt fill dEmi and dSaiEnt, and hSaiEnt is not set.
    if (Versao < 3) {
        Ide.dEmi = LerData(Leitor, u"dEmi");
        Ide.dSaiEnt = LerData(Leitor, u"dSaiEnt");
        Ide.hSaiEnt = LerData(Leitor, u"hSaiEnt", tcHor);
    } else {
        Ide.dEmi = LerData(Leitor, u"dhEmi", tcDatHor);
        Ide.dSaiEnt = LerData(Leitor, u"dhSaiEnt", tcDatHor);
    }
    Ide.tpNF = LerCodigo(Leitor, u"tpNF", StrToTpNF);
    // idDest, indFinal, indPres (version 3 and up) and indIntermed (version 4 and up) are not read
    // in older layouts, so those members keep their previous values there.
    if (Versao >= 3) Ide.idDest = LerCodigo(Leitor, u"idDest", StrToDestinoOperacao);
    Ide.cMunFG = LerInteiro(Leitor, u"cMunFG");
    Ide.tpImp = LerCodigo(Leitor, u"tpImp", StrToTpImp);
    Ide.tpEmis = LerCodigo(Leitor, u"tpEmis", StrToTpEmis);
    Ide.cDV = LerInteiro(Leitor, u"cDV");
    Ide.tpAmb = LerCodigo(Leitor, u"tpAmb", StrToTpAmb);
    Ide.finNFe = LerCodigo(Leitor, u"finNFe", StrToFinNFe);
    if (Versao >= 3) {
        Ide.indFinal = LerCodigo(Leitor, u"indFinal", StrToConsumidorFinal);
        Ide.indPres = LerCodigo(Leitor, u"indPres", StrToPresencaComprador);
    }
    if (Versao >= 4) Ide.indIntermed = LerCodigo(Leitor, u"indIntermed", StrToIndIntermed);
    Ide.procEmi = LerCodigo(Leitor, u"procEmi", StrToprocEmi);
    Ide.verProc = LerTexto(Leitor, u"verProc");
    // dhCont and xJust are read in every version.
    Ide.dhCont = LerData(Leitor, u"dhCont", tcDatHor);
    Ide.xJust = LerTexto(Leitor, u"xJust");

    // ide is selected again before the level-2 NFref occurrences are searched. The result is not
    // tested, because the first selection of ide already succeeded.
    Leitor.SelecionaGrupo(1, u"ide");
    LerRepetido(Leitor, 2, u"NFref", Ide.NFref,
                [&](TNFrefCollectionItem& Ref) { LerNFref(Leitor, Ref); });
}

// The address is read after the emit fields through LerEnderecoDe, which selects emit again.
// Without an emit group, neither part changes Emit.
void LerEmit(TLeitor& Leitor, TEmit& Emit) {
    if (Leitor.SelecionaGrupo(1, u"emit")) {
        Emit.CNPJCPF = Leitor.rCampoCNPJCPF();
        LerTextos<TEmit>(Leitor, Emit,
                         {{u"xNome", &TEmit::xNome},
                          {u"xFant", &TEmit::xFant},
                          {u"IE", &TEmit::IE},
                          {u"IEST", &TEmit::IEST},
                          {u"IM", &TEmit::IM},
                          {u"CNAE", &TEmit::CNAE}});
        Emit.CRT = LerCodigo(Leitor, u"CRT", StrToCRT);
    }
    LerEnderecoDe(Leitor, u"emit", u"enderEmit", Emit.EnderEmit);
}

void LerAvulsa(TLeitor& Leitor, TAvulsa& Avulsa) {
    if (!Leitor.SelecionaGrupo(1, u"avulsa")) return;
    LerTextos<TAvulsa>(Leitor, Avulsa,
                       {{u"CNPJ", &TAvulsa::CNPJ},
                        {u"xOrgao", &TAvulsa::xOrgao},
                        {u"matr", &TAvulsa::matr},
                        {u"xAgente", &TAvulsa::xAgente},
                        {u"fone", &TAvulsa::fone},
                        {u"UF", &TAvulsa::UF},
                        {u"nDAR", &TAvulsa::nDAR}});
    Avulsa.dEmi = LerData(Leitor, u"dEmi");
    Avulsa.vDAR = LerValor(Leitor, u"vDAR");
    Avulsa.repEmi = LerTexto(Leitor, u"repEmi");
    Avulsa.dPag = LerData(Leitor, u"dPag");
}

// With no dest group, only indIEDest is set, to inNaoContribuinte. The other members, and the
// address, stay as they were.
void LerDest(TLeitor& Leitor, TDest& Dest, double Versao) {
    if (!Leitor.SelecionaGrupo(1, u"dest")) {
        Dest.indIEDest = inNaoContribuinte;
    } else {
        Dest.CNPJCPF = Leitor.rCampoCNPJCPF();
        if (Versao >= 3) Dest.idEstrangeiro = LerTexto(Leitor, u"idEstrangeiro");
        Dest.xNome = LerTexto(Leitor, u"xNome");
        // Before version 3, indIEDest is not read even when dest is present, so it keeps its
        // previous value.
        if (Versao >= 3) Dest.indIEDest = LerCodigo(Leitor, u"indIEDest", StrToindIEDest);
        Dest.IE = LerTexto(Leitor, u"IE");
        Dest.ISUF = LerTexto(Leitor, u"ISUF");
        if (Versao >= 3) Dest.IM = LerTexto(Leitor, u"IM");
        Dest.Email = LerTexto(Leitor, u"email");
    }
    LerEnderecoDe(Leitor, u"dest", u"enderDest", Dest.EnderDest);
}

// Unlike LerEndereco, this function applies no default when cPais or xPais is missing.
void LerLocal(TLeitor& Leitor, std::u16string_view Grupo, TLocal& Local) {
    if (!Leitor.SelecionaGrupo(1, Grupo)) return;
    Local.CNPJCPF = Leitor.rCampoCNPJCPF();
    LerTextos<TLocal>(Leitor, Local,
                      {{u"xNome", &TLocal::xNome},
                       {u"xLgr", &TLocal::xLgr},
                       {u"nro", &TLocal::nro},
                       {u"xCpl", &TLocal::xCpl},
                       {u"xBairro", &TLocal::xBairro}});
    Local.cMun = LerInteiro(Leitor, u"cMun");
    Local.xMun = LerTexto(Leitor, u"xMun");
    Local.UF = LerTexto(Leitor, u"UF");
    Local.CEP = LerInteiro(Leitor, u"CEP");
    Local.cPais = LerInteiro(Leitor, u"cPais");
    LerTextos<TLocal>(Leitor, Local,
                      {{u"xPais", &TLocal::xPais},
                       {u"fone", &TLocal::fone},
                       {u"email", &TLocal::Email},
                       {u"IE", &TLocal::IE}});
}

// Each level-1 autXML occurrence contributes only its CNPJ or CPF.
void LerAutXML(TLeitor& Leitor, TautXMLCollection& autXML) {
    LerRepetido(Leitor, 1, u"autXML", autXML,
                [&](TautXMLCollectionItem& Item) { Item.CNPJCPF = Leitor.rCampoCNPJCPF(); });
}

}  // namespace nfe
