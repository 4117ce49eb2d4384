// The builder's hand lists, one place for every word-by-word decision. An
// entry is written as the dictionary writes it (lower case, accents: "tél",
// "médire"); a Scrabble form in capitals (PAIRE). The README says what each
// list does to the shipped lists.
#include "builder/choix.h"

namespace donnees::choix {

namespace {

// ------------------------------------------------------ what is a word

// Entries the dictionary tags as words that a player may not lay. Matched
// on the entry, never on its Scrabble form: "tél" goes, the adjective "tel"
// stays.
constexpr std::string_view kEntreesEcartees[] = {
    // abbreviations
    "avr", "janv", "févr", "juil", "nov", "oct", "déc",
    "étym", "bibl", "bibliogr", "suppl", "réf", "tél", "chap",
    "circ", "coll", "éd", "fig", "hab", "trad", "rel", "div",
    "op", "ibid", "env", "dpi", "bépo", "litt",
    "cedex", "cédex", "av",
    // names of the letters æ and œ, pronouns the official dictionary
    // does not take
    "æ", "œ", "iel", "iels",
    // mathematical functions
    "sin", "cos", "tan", "cotan", "sinh", "cosh", "tanh",
    "cotanh", "arcsin", "arccos", "arctan", "arccotan", "arcsinh",
    "arccosh", "arctanh", "arccotanh", "ln",
    // words of Latin phrases and species names
    "annua", "dei", "ecce", "franca", "lingua", "lini", "nec",
    "operandi", "opérandi", "perenne", "persona", "populi",
    "sativum", "thaliana", "thuringiensis", "usitatissimum", "vitae",
    "vitæ", "vivendi", "æquo", "latere", "latéré", "priori",
    "olim", "annuus", "clausus", "communis", "œconomicus", "napus",
    "familias", "risorius", "tremens", "trémens", "habeas", "numerus",
    "numérus", "sapiens", "abies", "modus",
    // chat slang, halves of English phrases (big bang, new look, low cost)
    "lol", "bad", "big", "british", "cheap", "dark", "french",
    "golden", "good", "high", "low", "made", "new", "small",
    // halves of foreign phrases, notes written with "contre"
    "feng", "shui", "contrefa", "contrela", "contremi", "contreré",
    "contresi", "contresol", "contrut",
};

// Words of the list above that have a real homograph: only their
// invariable entry goes (tan the tangent, not tan the bark; olim the
// abbreviation, not the register).
constexpr std::string_view kHomographesEcartes[] = {"tan", "olim"};

// Entries without a vowel are sounds (zzzz, kss, mmm) or symbols; the one
// noun, the Welsh lyre, stays.
constexpr std::string_view kSansVoyelleGardes[] = {"crwth"};

// Words the dictionary knows only inside a locution but that a player lays
// alone (à l'envi, de bric et de broc, à tâtons); the other words of
// locutions (a priori, ipso facto, sine die) are not words.
constexpr std::string_view kMotsDeLocutionsGardes[] = {
    "antan", "arrachepied", "berzingue", "bric", "catimini",
    "clochepied", "contrepoil", "contrevoie", "croupetons", "dalle",
    "daredare", "demeurant", "demi", "emblée", "empoigne", "envi",
    "ex", "florès", "go", "in", "jeun", "patata", "patati",
    "perpète", "perpette", "pible", "quia", "reculons", "retro",
    "revoir", "sus", "tapinois", "tâtons", "tempera", "tempéra",
    "tirelarigot", "traviole",
};

// The prefixes of the dictionary's metric units. A compound of one with a
// unit is a word when it is in everyday use (the list below) or when the
// subtitles ranking knows it: not attoflops, décagauss.
constexpr std::string_view kPrefixesMetriques[] = {
    "yotta", "zetta", "exa", "peta", "péta", "téra", "giga",
    "méga", "kilo", "hecto", "déca", "déci", "centi", "milli",
    "micro", "nano", "pico", "femto", "atto", "zepto", "yocto",
};

// Units of information, which the dictionary lists as entries of their own
// with a metric or a binary prefix (zettaoctet, kibibit).
constexpr std::string_view kPrefixesBinaires[] = {"kibi", "mébi", "gibi", "tébi",
                                                 "pébi", "exbi", "zébi", "yobi"};
constexpr std::string_view kUnitesInformatiques[] = {"bit", "octet"};

constexpr std::string_view kComposesMetriquesCourants[] = {
    "kilomètre", "hectomètre", "décamètre", "décimètre", "centimètre",
    "millimètre", "micromètre", "nanomètre", "kilogramme",
    "hectogramme", "décagramme", "décigramme", "centigramme",
    "milligramme", "microgramme", "hectolitre", "décalitre",
    "décilitre", "centilitre", "millilitre", "milliseconde",
    "microseconde", "nanoseconde", "kilowatt", "mégawatt", "gigawatt",
    "kilowattheure", "kilovolt", "millivolt", "milliampère",
    "kilohertz", "mégahertz", "gigahertz", "kilojoule", "kilocalorie",
    "hectopascal", "kilooctet", "mégaoctet", "gigaoctet", "téraoctet",
    "kilobit", "mégabit", "gigabit",
};

// ------------------------------------------------------ verbs

// The verbs grammars and players call defective (some tenses or persons
// are missing), with what they have where the dictionary unfolds more: a
// tense alone has all its persons, "ipre:3s3p" the third persons only;
// ppas and ppre are the participles; the infinitive is always there. "*":
// the dictionary's forms are right. Pouvoir, which only lacks an
// imperative, is not one of them.
// Tenses: ipre iimp ipsi ifut (indicative present, imperfect, passé simple,
// future), cond, spre simp (subjunctive present, imperfect), impe.
// saillir: every tense in the third persons (SAILLIT, SAILLIRENT); poindre:
// no passé simple nor imperfect subjunctive (Académie, Grevisse); sourdre:
// present and imperfect, and its present participle (Académie, TLFi);
// absoudre and dissoudre: the passé simple admitted today (DISSOLUT).
constexpr Defectif kDefectifs[] = {
    {"ABSOUDRE", "*"},
    {"ABSTRAIRE", "ipre iimp ifut cond spre impe ppas ppre"},
    {"ACCROIRE", ""},
    {"ADVENIR", "ipre:3s3p iimp:3s3p ipsi:3s3p ifut:3s3p cond:3s3p spre:3s3p simp:3s3p ppas ppre"},
    {"APPAROIR", "ipre:3s"},
    {"BRAIRE", "ipre:3s3p iimp:3s3p ifut:3s3p cond:3s3p spre:3s3p ppas ppre"},
    {"BRUIRE", "ipre:3s3p iimp:3s3p spre:3s3p ppas ppre"},
    {"CHALOIR", "ipre:3s"},
    {"CHOIR", "ipre:1s2s3s3p ipsi ifut cond simp:3s ppas"},
    {"CLORE", "ipre:1s2s3s3p ifut cond spre impe:2s ppas ppre"},
    {"COMPAROIR", "ppre"},
    {"COURRE", ""},
    {"DECHOIR", "ipre ipsi ifut cond spre simp ppas"},
    {"DECLORE", "ipre:1s2s3s3p ifut cond spre impe:2s ppas ppre"},
    {"DISSOUDRE", "*"},
    {"DISTRAIRE", "ipre iimp ifut cond spre impe ppas ppre"},
    {"ECHOIR", "ipre:3s3p iimp:3s3p ipsi:3s3p ifut:3s3p cond:3s3p spre:3s3p simp:3s3p ppas ppre"},
    {"ECLORE", "ipre:3s3p ifut:3s3p cond:3s3p spre:3s3p ppas"},
    {"ENCLORE", "ipre ifut cond spre impe ppas ppre"},
    {"ESTER", ""},
    {"EXTRAIRE", "ipre iimp ifut cond spre impe ppas ppre"},
    {"FAILLIR", "*"},
    {"FALLOIR", "ipre:3s iimp:3s ipsi:3s ifut:3s cond:3s spre:3s simp:3s ppas"},
    {"FERIR", "ppas"},
    {"FORCLORE", "ppas"},
    {"FRIRE", "ipre:1s2s3s ifut cond impe:2s ppas"},
    {"GESIR", "ipre iimp ppre"},
    {"ISSIR", "ppas"},
    {"MESSEOIR", "ipre:3s3p iimp:3s3p ifut:3s3p cond:3s3p spre:3s3p ppre"},
    {"OCCIRE", "ppas"},
    {"OUIR", "*"},
    {"PAITRE", "ipre iimp ifut cond spre impe ppre"},
    {"PLEUVOIR", "ipre:3s3p iimp:3s3p ipsi:3s3p ifut:3s3p cond:3s3p spre:3s3p simp:3s3p ppas ppre"},
    {"POINDRE", "ipre:3s3p iimp:3s3p ifut:3s3p cond:3s3p spre:3s3p ppas ppre"},
    {"QUERIR", ""},
    {"RAIRE", "ipre:3s3p iimp:3s3p ifut:3s3p cond:3s3p spre:3s3p ppas ppre"},
    {"RASSIR", "ppas"},
    {"RAVOIR", ""},
    {"SAILLIR", "ipre:3s3p iimp:3s3p ipsi:3s3p ifut:3s3p cond:3s3p spre:3s3p simp:3s3p ppas ppre"},
    {"SEOIR", "ipre:3s3p iimp:3s3p ifut:3s3p cond:3s3p spre:3s3p ppas ppre"},
    {"SOULOIR", ""},
    {"SOURDRE", "ipre:3s3p iimp:3s3p ppre"},
    {"SOUSTRAIRE", "ipre iimp ifut cond spre impe ppas ppre"},
    {"STUPEFAIRE", "ipre:3s ppas"},
    {"TISTRE", "ppas"},
    {"TRAIRE", "ipre iimp ifut cond spre impe ppas ppre"},
};

// The dictionary tags these transitive, but grammars give their participle
// as never agreeing: il a fallu, ils ont médit d'elle, les efforts qu'il a
// pu, ils ont mésusé de leurs droits.
constexpr std::string_view kParticipesJamaisAccordes[] = {"falloir", "médire", "pouvoir",
                                                          "mésuser"};

// The dictionary tags these intransitive only, but general dictionaries
// give them a direct object too, so their participle agrees: saillir une
// jument (la jument saillie), apostasier sa foi, ciller les yeux,
// rebaisser le store.
constexpr std::string_view kTransitifsAussi[] = {"saillir", "apostasier", "ciller", "rebaisser"};

// ------------------------------------------------------ base forms

// Feminine nouns that general dictionaries give with a sense of their own
// (la paire, la ronde, la noire the note, la belle the deciding game, la
// relative the clause, la familiale the car), not merely "the woman who…"
// nor "the quality", where the free dictionary folds them into a
// masculine's entry or knows only the adjective: base forms, asked before
// an anagram in the plural or the feminine.
constexpr std::string_view kNomsFemininsAPart[] = {
    "AGRAFEUSE", "AUBAINE", "BELLE", "BIENVENUE", "BOULETTE", "BRUNE", "CAFETIERE", "CAMPHREE",
    "CAPITALE", "CARRIERE", "CHAUDE", "COIFFEUSE", "COMPOSEE", "CONDUITE", "COUPEE", "COUVERTE",
    "CROISEE", "DERNIERE", "FAITIERE", "FAMILIALE", "FAUCHEUSE", "FINE", "FONDUE", "FOREUSE",
    "FOURRIERE", "GENERALE", "IMPERIALE", "INCONNUE", "INDIENNE", "INITIALE", "LATERALE",
    "LIMOUSINE", "LOURDE", "MAJEURE", "MATINALE", "MENAGERE", "MORALE", "MOTRICE", "MOYENNE",
    "MUTUELLE", "NEGATIVE", "NOIRE", "NOUVELLE", "ORIGINALE", "OUVRIERE", "PAIRE", "PALATINE",
    "PANIERE", "PASSEE", "PERCEUSE", "PLATE", "POLONAISE", "PORTEUSE", "POULETTE", "PREMIERE",
    "RELATIVE", "RONDE", "ROTATIVE", "ROYALE", "SECHE", "SECRETE", "SPECIALE", "TAUPIERE", "TOMBEE",
    "TONDEUSE", "TOTALE", "VIEILLE",
};

// Feminines the free dictionary keeps as entries of their own that general
// dictionaries give with their masculine (copain, copine; favori,
// favorite): no base forms under any reading.
constexpr std::string_view kFemininsDeMasculin[] = {"CLOWNESSE", "COPINE", "FAVORITE", "JUNIORE"};

// Words whose feminine or plural the dictionary keeps as an entry of its
// own (expresse, héroïne, payse, lamineuse, tierce; kibboutzim, nævi,
// basileis, syllabi, tholoi), or that general dictionaries give one
// (antihéroïne): they vary, so they are no invariable words.
constexpr std::string_view kFormesAPart[] = {"ANTIHEROS", "BASILEUS", "EXPRES",   "HEROS",
                                             "KIBBOUTZ",  "LAMINEUX", "NAEVUS",   "PAYS",
                                             "SYLLABUS",  "THOLOS",   "TIERS"};

// ------------------------------------------------------ notes

// Verbs whose h is aspirated: "de haïr", where "d'habiter".
constexpr std::string_view kHAspires[] = {
    "hâbler", "hacher", "hachurer", "haïr", "halkiner", "haler", "hâler",
    "haleter", "hancher", "handeler", "handicaper", "hannetonner", "hanter",
    "happer", "haranguer", "harasser", "harceler", "harder", "haricoter",
    "harnacher", "harpailler", "harper", "harponner", "hasarder", "hâter",
    "haubaner", "hausser", "haver", "havir", "héler", "hennir", "hercher",
    "herscher", "hérisser", "hérissonner", "herser", "heurter",
    "hiérarchiser", "hisser", "hocher", "hongrer", "hongroyer", "honnir",
    "hoqueter", "houblonner", "houer", "houpper", "hourder", "hourdir",
    "houspiller", "housser", "houssiner", "hucher", "huer", "hululer",
    "hurler",
};

// ------------------------------------------------------ rankings

// The page template (doc, id, title, url, curid), links (http, www, com,
// html, pdf, isbn...), layout tags (center, small) and the site itself
// (wiki, web): frequent in the Wikipedia corpus, rare in French, they would
// beat real words (WIKI before KIWI).
constexpr std::string_view kBalisageWikipedia[] = {
    "doc", "id", "title", "url", "curid", "http", "https",
    "www", "com", "org", "html", "php", "pdf", "isbn",
    "center", "small", "wiki", "web",
};

// ------------------------------------------------------ lists

// "S final obligatoire" leaves out the names of inhabitants, which a player
// forms from the town (ANGLAIS, CHINOIS, PARISIENS).
constexpr std::string_view kFinsHabitants[] = {"AIS", "OIS", "IENS", "ENS", "INS"};

} // namespace

const Liste entreesEcartees = kEntreesEcartees;
const Liste homographesEcartes = kHomographesEcartes;
const Liste sansVoyelleGardes = kSansVoyelleGardes;
const Liste motsDeLocutionsGardes = kMotsDeLocutionsGardes;
const Liste prefixesMetriques = kPrefixesMetriques;
const Liste prefixesBinaires = kPrefixesBinaires;
const Liste unitesInformatiques = kUnitesInformatiques;
const Liste composesMetriquesCourants = kComposesMetriquesCourants;
const std::span<const Defectif> defectifs = kDefectifs;
const Liste participesJamaisAccordes = kParticipesJamaisAccordes;
const Liste transitifsAussi = kTransitifsAussi;
const Liste nomsFemininsAPart = kNomsFemininsAPart;
const Liste femininsDeMasculin = kFemininsDeMasculin;
const Liste formesAPart = kFormesAPart;
const Liste hAspires = kHAspires;
const Liste balisageWikipedia = kBalisageWikipedia;
const Liste finsHabitants = kFinsHabitants;

} // namespace donnees::choix
