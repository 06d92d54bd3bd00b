// The product of an item: prod and the groups inside it, and the item's presumed credits.
#include "nfeLeitor.h"
#include "nfeNFeRDetCampos.h"
#include "nfeNFeRDetPassos.h"
#include "rtl/Convert.h"

namespace nfe::det {

namespace {

// DI is rebuilt from scratch. The collection is cleared, then one item is added for each level-3
// DI occurrence, and inside each one its level-4 adi occurrences fill that item's own adi list.
void LerDI(TLeitor& Leitor, TDICollection& DI) {
    DI.Clear();
    ParaCadaOcorrencia(Leitor, 3, u"DI", [&](int) {
        TDICollectionItem& d = DI.New();
        d.nDi = LerStr(Leitor, u"nDI");
        d.dDi = LerData(Leitor, u"dDI");
        d.xLocDesemb = LerStr(Leitor, u"xLocDesemb");
        d.UFDesemb = LerStr(Leitor, u"UFDesemb");
        d.dDesemb = LerData(Leitor, u"dDesemb");
        // Read as a number, so "07" and "7" are the same code.
        d.tpViaTransp = Codigo(rtl::IntToStr(LerInt(Leitor, u"tpViaTransp")), &StrToTipoViaTransp);
        d.vAFRMM = LerMoeda(Leitor, tcDe2, u"vAFRMM");
        // This is the same number-and-back round trip as tpViaTransp. LerInt of "02" gives 2,
        // IntToStr gives "2", and StrToTipoIntermedio then converts that text.
        d.tpIntermedio =
            Codigo(rtl::IntToStr(LerInt(Leitor, u"tpIntermedio")), &StrToTipoIntermedio);
        d.CNPJ = Leitor.rCampoCNPJCPF();
        d.UFTerceiro = LerStr(Leitor, u"UFTerceiro");
        d.cExportador = LerStr(Leitor, u"cExportador");
        // adi is cleared before each DI's additions are added, so an item never mixes additions
        // from two DI groups.
        d.adi.Clear();
        ParaCadaOcorrencia(Leitor, 4, u"adi", [&](int) {
            TAdiCollectionItem& a = d.adi.New();
            a.nAdicao = LerInt(Leitor, u"nAdicao");
            // The tag nSeqAdic fills the member nSeqAdi.
            a.nSeqAdi = LerInt(Leitor, u"nSeqAdic");
            a.cFabricante = LerStr(Leitor, u"cFabricante");
            a.vDescDI = LerMoeda(Leitor, tcDe2, u"vDescDI");
            a.nDraw = LerStr(Leitor, u"nDraw");
        });
    });
}

// The collection is cleared and rebuilt with one item per level-3 detExport occurrence. nDraw is
// read before exportInd is selected, because it sits directly in detExport.
void LerDetExport(TLeitor& Leitor, TdetExportCollection& detExport) {
    detExport.Clear();
    ParaCadaOcorrencia(Leitor, 3, u"detExport", [&](int) {
        TdetExportCollectionItem& e = detExport.New();
        e.nDraw = LerStr(Leitor, u"nDraw");
        // Without exportInd its fields read empty.
        Leitor.SelecionaGrupo(4, u"exportInd");
        e.nRE = LerStr(Leitor, u"nRE");
        e.chNFe = LerStr(Leitor, u"chNFe");
        // qExport keeps four decimals (tcDe4).
        e.qExport = LerMoeda(Leitor, tcDe4, u"qExport");
    });
}

// The collection is cleared and rebuilt with one item per level-3 rastro occurrence. The lot
// quantity keeps three decimals, and the two dates are read as dates.
void LerRastro(TLeitor& Leitor, TRastroCollection& rastro) {
    rastro.Clear();
    ParaCadaOcorrencia(Leitor, 3, u"rastro", [&](int) {
        TRastroCollectionItem& r = rastro.New();
        r.nLote = LerStr(Leitor, u"nLote");
        r.qLote = LerMoeda(Leitor, tcDe3, u"qLote");
        r.dFab = LerData(Leitor, u"dFab");
        r.dVal = LerData(Leitor, u"dVal");
        r.cAgreg = LerStr(Leitor, u"cAgreg");
    });
}

void LerVeicProd(TLeitor& Leitor, TveicProd& v) {
    // veicProd occurs at most once. When it is absent, v keeps its values.
    if (!Leitor.SelecionaGrupo(3, u"veicProd")) return;
    // The tag is tpOp, and it is converted to the tpOP enumeration.
    v.tpOP = LerCodigo(Leitor, u"tpOp", &StrTotpOP);
    v.chassi = LerStr(Leitor, u"chassi");
    v.cCor = LerStr(Leitor, u"cCor");
    v.xCor = LerStr(Leitor, u"xCor");
    v.pot = LerStr(Leitor, u"pot");
    v.Cilin = LerStr(Leitor, u"cilin");
    v.pesoL = LerStr(Leitor, u"pesoL");
    v.pesoB = LerStr(Leitor, u"pesoB");
    v.nSerie = LerStr(Leitor, u"nSerie");
    v.tpComb = LerStr(Leitor, u"tpComb");
    v.nMotor = LerStr(Leitor, u"nMotor");
    v.CMT = LerStr(Leitor, u"CMT");
    v.dist = LerStr(Leitor, u"dist");
    // anoMod, anoFab, tpVeic, espVeic, lota and tpRest are read as integers. Every other vehicle
    // field is kept as text, apart from the two coded ones.
    v.anoMod = LerInt(Leitor, u"anoMod");
    v.anoFab = LerInt(Leitor, u"anoFab");
    v.tpPint = LerStr(Leitor, u"tpPint");
    v.tpVeic = LerInt(Leitor, u"tpVeic");
    v.espVeic = LerInt(Leitor, u"espVeic");
    v.VIN = LerStr(Leitor, u"VIN");
    v.condVeic = LerCodigo(Leitor, u"condVeic", &StrTocondVeic);
    v.cMod = LerStr(Leitor, u"cMod");
    v.cCorDENATRAN = LerStr(Leitor, u"cCorDENATRAN");
    v.lota = LerInt(Leitor, u"lota");
    v.tpRest = LerInt(Leitor, u"tpRest");
}

// The collection is cleared and rebuilt with one item per level-3 med occurrence. qLote keeps
// three decimals, and vPMC keeps two.
void LerMed(TLeitor& Leitor, TmedCollection& med) {
    med.Clear();
    ParaCadaOcorrencia(Leitor, 3, u"med", [&](int) {
        TmedCollectionItem& m = med.New();
        m.cProdANVISA = LerStr(Leitor, u"cProdANVISA");
        m.xMotivoIsencao = LerStr(Leitor, u"xMotivoIsencao");
        m.nLote = LerStr(Leitor, u"nLote");
        m.qLote = LerMoeda(Leitor, tcDe3, u"qLote");
        m.dFab = LerData(Leitor, u"dFab");
        m.dVal = LerData(Leitor, u"dVal");
        m.vPMC = LerMoeda(Leitor, tcDe2, u"vPMC");
    });
}

// The collection is cleared and rebuilt with one item per level-3 arma occurrence. tpArma is
// converted to its enumeration, and the rest stays text.
void LerArma(TLeitor& Leitor, TarmaCollection& arma) {
    arma.Clear();
    ParaCadaOcorrencia(Leitor, 3, u"arma", [&](int) {
        TarmaCollectionItem& a = arma.New();
        a.tpArma = LerCodigo(Leitor, u"tpArma", &StrTotpArma);
        a.nSerie = LerStr(Leitor, u"nSerie");
        a.nCano = LerStr(Leitor, u"nCano");
        a.descr = LerStr(Leitor, u"descr");
    });
}

void LerComb(TLeitor& Leitor, TComb& c) {
    // Without a comb group, c keeps its values and none of the subgroups below are searched.
    if (!Leitor.SelecionaGrupo(3, u"comb")) return;
    c.cProdANP = LerInt(Leitor, u"cProdANP");
    // The tag qMixGN fills the member pMixGN, keeping four decimals.
    c.pMixGN = LerMoeda(Leitor, tcDe4, u"qMixGN");
    c.descANP = LerStr(Leitor, u"descANP");
    c.pGLP = LerMoeda(Leitor, tcDe4, u"pGLP");
    c.pGNn = LerMoeda(Leitor, tcDe4, u"pGNn");
    c.pGNi = LerMoeda(Leitor, tcDe4, u"pGNi");
    c.vPart = LerMoeda(Leitor, tcDe2, u"vPart");
    c.CODIF = LerEsp(Leitor, u"CODIF");
    c.qTemp = LerMoeda(Leitor, tcDe4, u"qTemp");
    // Tags match without regard to case: both reads find the first UFCons of the group.
    c.UFcons = LerStr(Leitor, u"UFCons");
    c.ICMSCons.UFcons = LerStr(Leitor, u"UFcons");
    c.pBio = LerMoeda(Leitor, tcDe4, u"pBio");

    // origComb is cleared and then filled from the level-4 occurrences inside comb.
    c.origComb.Clear();
    ParaCadaOcorrencia(Leitor, 4, u"origComb", [&](int) {
        TorigCombCollectionItem& o = c.origComb.New();
        o.indImport = LerCodigo(Leitor, u"indImport", &StrToindImport);
        o.cUFOrig = LerInt(Leitor, u"cUFOrig");
        o.pOrig = LerMoeda(Leitor, tcDe4, u"pOrig");
    });

    // Each optional subgroup below is read only when SelecionaGrupo finds it. When it is missing,
    // its members keep whatever values they had.
    if (Leitor.SelecionaGrupo(4, u"CIDE")) {
        c.CIDE.qBCProd = LerMoeda(Leitor, tcDe4, u"qBCProd");
        c.CIDE.vAliqProd = LerMoeda(Leitor, tcDe4, u"vAliqProd");
        c.CIDE.vCIDE = LerMoeda(Leitor, tcDe2, u"vCIDE");
    }
    if (Leitor.SelecionaGrupo(4, u"encerrante")) {
        c.encerrante.nBico = LerInt(Leitor, u"nBico");
        c.encerrante.nBomba = LerInt(Leitor, u"nBomba");
        c.encerrante.nTanque = LerInt(Leitor, u"nTanque");
        c.encerrante.vEncIni = LerMoeda(Leitor, tcDe3, u"vEncIni");
        c.encerrante.vEncFin = LerMoeda(Leitor, tcDe3, u"vEncFin");
    }
    if (Leitor.SelecionaGrupo(4, u"ICMSComb")) {
        // The static constexpr table is built once. Each entry gives a tag, its precision and the
        // TICMSComb member it fills, and LerMoedas applies all four to c.ICMS.
        static constexpr CampoMoeda<TICMSComb> kCampos[] = {
            {u"vBCICMS", tcDe2, &TICMSComb::vBCICMS},
            {u"vICMS", tcDe2, &TICMSComb::vICMS},
            {u"vBCICMSST", tcDe2, &TICMSComb::vBCICMSST},
            {u"vICMSST", tcDe2, &TICMSComb::vICMSST},
        };
        LerMoedas(Leitor, c.ICMS, kCampos);
    }
    if (Leitor.SelecionaGrupo(4, u"ICMSInter")) {
        c.ICMSInter.vBCICMSSTDest = LerMoeda(Leitor, tcDe2, u"vBCICMSSTDest");
        c.ICMSInter.vICMSSTDest = LerMoeda(Leitor, tcDe2, u"vICMSSTDest");
    }
    // UFCons is read again here, inside ICMSCons. So when that group exists, this value replaces
    // the one stored in c.ICMSCons.UFcons earlier.
    if (Leitor.SelecionaGrupo(4, u"ICMSCons")) {
        c.ICMSCons.vBCICMSSTCons = LerMoeda(Leitor, tcDe2, u"vBCICMSSTCons");
        c.ICMSCons.vICMSSTCons = LerMoeda(Leitor, tcDe2, u"vICMSSTCons");
        c.ICMSCons.UFcons = LerStr(Leitor, u"UFCons");
    }
}

// The k-th credit takes its rate and value from the k-th pCredPresumido and vCredPresumido of
// the whole item.
void LerCredPresumido(TLeitor& Leitor, TCredPresumidoCollection& CredPresumido) {
    // The credits are cleared first, so each item found under gCred adds exactly one entry.
    CredPresumido.Clear();
    ParaCadaOcorrencia(Leitor, 2, u"gCred", [&](int k) {
        TCredPresumidoCollectionItem& c = CredPresumido.New();
        // cCredPresumido must be read before the two selections below, because after them the
        // reader no longer sits on the gCred occurrence.
        c.cCredPresumido = LerStr(Leitor, u"cCredPresumido");
        // u"" and k choose the k-th pCredPresumido occurrence at level 2. For example, the second
        // gCred (k = 1, if indices start at 0) reads the second pCredPresumido.
        Leitor.SelecionaGrupo(2, u"pCredPresumido", u"", k);
        // The value is read as a double with two decimals, like vCredPresumido below.
        c.pCredPresumido = LerDouble(Leitor, tcDe2, u"pCredPresumido");
        Leitor.SelecionaGrupo(2, u"vCredPresumido", u"", k);
        c.vCredPresumido = LerDouble(Leitor, tcDe2, u"vCredPresumido");
    });
}

}  // namespace

// prod is read in two passes. The first selection feeds the identification fields and, from
// version 4, the credit list. Because LerCredPresumido moves the selection to gCred and the credit
// tags, prod is selected again before the commercial fields are read.
void LerProd(TLeitor& Leitor, TProd& Prod, double Versao) {
    // The result is ignored. If prod is absent, these fields are read from whatever selection is
    // current.
    Leitor.SelecionaGrupo(2, u"prod");
    Prod.cProd = LerStr(Leitor, u"cProd");
    Prod.cEAN = LerStr(Leitor, u"cEAN");
    Prod.cBarra = LerStr(Leitor, u"cBarra");
    Prod.xProd = LerStr(Leitor, u"xProd");
    Prod.NCM = LerStr(Leitor, u"NCM");
    Prod.CEST = LerStr(Leitor, u"CEST");
    // Only version 4 and above read these fields. With Versao 3.10, indEscala, CNPJFab, cBenef and
    // CredPresumido keep their values.
    if (Versao >= 4) {
        Prod.indEscala = LerCodigo(Leitor, u"indEscala", &StrToIndEscala);
        Prod.CNPJFab = LerStr(Leitor, u"CNPJFab");
        Prod.cBenef = LerStr(Leitor, u"cBenef");
        LerCredPresumido(Leitor, Prod.CredPresumido);
    }

    // The reselection restores prod after the credit reads. Its result decides below whether the
    // inner groups are read at all.
    const bool prodPresente = Leitor.SelecionaGrupo(2, u"prod");
    Prod.EXTIPI = LerStr(Leitor, u"EXTIPI");
    Prod.CFOP = LerEsp(Leitor, u"CFOP");
    Prod.uCom = LerStr(Leitor, u"uCom");
    Prod.qCom = LerMoeda(Leitor, tcDe4, u"qCom");
    // The unit prices are read as doubles with ten decimals (tcDe10), while quantities keep four
    // decimals and money keeps two.
    Prod.vUnCom = LerDouble(Leitor, tcDe10, u"vUnCom");
    Prod.vProd = LerMoeda(Leitor, tcDe2, u"vProd");
    Prod.cEANTrib = LerStr(Leitor, u"cEANTrib");
    Prod.cBarraTrib = LerStr(Leitor, u"cBarraTrib");
    Prod.uTrib = LerStr(Leitor, u"uTrib");
    Prod.qTrib = LerMoeda(Leitor, tcDe4, u"qTrib");
    Prod.vUnTrib = LerDouble(Leitor, tcDe10, u"vUnTrib");
    Prod.vFrete = LerMoeda(Leitor, tcDe2, u"vFrete");
    Prod.vSeg = LerMoeda(Leitor, tcDe2, u"vSeg");
    Prod.vDesc = LerMoeda(Leitor, tcDe2, u"vDesc");
    Prod.vOutro = LerMoeda(Leitor, tcDe2, u"vOutro");
    // Read as a number and written back as its shortest text, so "1.0" counts as "1".
    Prod.IndTot = Codigo(rtl::FloatToStr(LerDouble(Leitor, tcDe2, u"indTot")), &StrToindTot);
    Prod.xPed = LerStr(Leitor, u"xPed");
    Prod.nItemPed = LerStr(Leitor, u"nItemPed");
    Prod.nRECOPI = LerStr(Leitor, u"nRECOPI");
    Prod.nFCI = LerStr(Leitor, u"nFCI");

    // Without prod of its own, the inner groups would be searched in text selected earlier.
    if (!prodPresente) return;

    // NVE is cleared and rebuilt. Each level-3 NVE occurrence becomes one item whose NVE member
    // holds the tag text.
    Prod.NVE.Clear();
    ParaCadaOcorrencia(Leitor, 3, u"NVE",
                       [&](int) { Prod.NVE.New().NVE = LerStr(Leitor, u"NVE"); });
    // Each of these steps clears or fills its own member of Prod. veicProd and comb change only
    // when their group is found.
    LerDI(Leitor, Prod.DI);
    LerDetExport(Leitor, Prod.detExport);
    LerRastro(Leitor, Prod.rastro);
    LerVeicProd(Leitor, Prod.veicProd);
    LerMed(Leitor, Prod.med);
    LerArma(Leitor, Prod.arma);
    LerComb(Leitor, Prod.comb);
}

}  // namespace nfe::det
