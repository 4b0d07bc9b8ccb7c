/*
 * Holds the letter groups that tiles are drawn from, sorted into seven onset lists and seven rime
 * lists. A list's position sets the points of the tiles drawn from it, so moving an entry to
 * another list changes its worth. Draws pick an entry by index, so the order inside a list decides
 * which tile a given random number yields. DealBoard fills both rows from the first lists, and
 * DrawReplacementTile moves on to later ones as the level rises.
 */
#include "board/inventories.h"

namespace spellspin::board {

// Builds a new set on each call, so a caller may alter its own without touching another's.
Inventories Inventories::Standard() {
    Inventories inv;
    // The first list has exactly the ten distinct onsets that CheckInventories asks for, so
    // removing one stops boards from being dealt. The title onset "sp" sits in the second list,
    // which matches its label of 2.
    inv.onsets = {{
        {"b", "p", "m", "r", "l", "h", "d", "s", "t", "st"},
        {"f", "w", "g", "c", "sl", "br", "gr", "sh", "cr", "sp"},
        {"fl", "tr", "cl", "n", "ch", "bl", "dr", "j", "sw", "pl"},
        {"sc", "sn", "str", "gl", "qu", "pr", "fr", "wh", "th", "k"},
        {"thr", "kn", "sk", "v", "scr", "sm", "wr", "spr", "z", "squ"},
        {"tw", "shr", "spl", "sch", "schm", "gn", "ph", "dw", "schl", "schn"},
        {"chr", "rh", "scht", "phl"},
    }};
    // Both title rimes, "ell" and "in", are in the first list, which matches their label of 1.
    // DealRimeRow treats them as picked from the start, leaving 48 of the 50 entries to draw.
    inv.rimes = {{
        {"ay", "ill", "ow", "it", "ew", "at", "ap", "ip", "ash", "ag", "ick", "ack", "ank",
         "ot", "am", "ink", "ain", "ee", "op", "an", "ine", "ail", "ock", "ore", "ad",
         "ug", "one", "are", "in", "ab", "ake", "eed", "unk", "y", "ear", "ob", "uck",
         "ave", "eak", "ed", "ing", "og", "ump", "ate", "ell", "ove", "um", "eat", "aw",
         "ang"},
        {"ut", "ale", "out", "est", "ight", "ung", "ush", "et", "ite", "own", "ar", "ub",
         "all", "ead", "ent", "id", "ied", "ig", "od", "uff", "ame", "im", "int", "ice",
         "ade", "eer", "ive", "ook", "end", "atch", "eep", "ide", "ier", "oke", "ope",
         "amp", "and", "art", "en", "eal", "un", "aze", "oot", "ose", "ough", "ull", "ace",
         "ant", "ape", "ark"},
        {"ire", "ole", "ane", "eek", "eet", "ile", "ime", "ist", "ood", "oop", "orn", "ass",
         "itch", "o", "ard", "ench", "ool", "oon", "ouse", "ust", "eel", "oat", "ess",
         "een", "ong", "oom", "oss", "udge", "ue", "a", "age", "old", "eam", "ean", "eck",
         "elt", "ilt", "oe", "ool", "ort", "ound", "unt", "aid", "air", "as", "each", "oil",
         "ey", "ib", "ift"},
        {"ind", "inge", "osh", "ote", "oth", "oy", "edge", "etch", "inch", "our", "ast",
         "awl", "ea", "imp", "ipe", "unch", "ax", "ouch", "ought", "owl", "awn", "ance",
         "ase", "ome", "ud", "aft", "ait", "ere", "iff", "ike", "olt", "oo", "ost", "utch",
         "ute", "ode", "on", "aste", "usk", "arm", "ease", "irk", "arp", "e", "eg", "ie",
         "irt", "ish", "oof"},
        {"ord", "oud", "ex", "ange", "irl", "iss", "oa", "ork", "orm", "otch", "ur", "aught",
         "ye", "arf", "ath", "eft", "eme", "ept", "erm", "ief", "isk", "oad", "obe", "omb",
         "omp", "ond", "oup", "ude", "ume", "une", "uss", "ox", "us", "em", "ern", "alk",
         "ein", "ias", "ir", "ogue", "ouge", "om", "oor", "uke", "ure", "url", "urt", "oak",
         "use", "anch", "arn"},
        {"eath", "ene", "itz", "ix", "iz", "ux", "ah", "ask", "up", "alt", "awk", "ule",
         "aff", "oam", "orse", "is", "off", "aise", "arl", "aul", "eir", "ep", "ete", "ise",
         "ith", "ithe", "onk", "ont", "oze", "ul", "or", "ef", "ich", "ism", "odge", "uce",
         "ooze", "al", "altz", "er", "ize", "aith", "eb", "ic", "ac", "oc", "orl", "il"},
        {"oz", "if", "el", "is", "ol"},
    }};
    return inv;
}

}  // namespace spellspin::board
