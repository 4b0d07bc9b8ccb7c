#!/usr/bin/env python3
"""Builds Resources/words.txt, the game's word list, from SCOWL by the family rule.

A word belongs to the list when it is an onset of any tile inventory followed by a
rime: a rime of the inventories, or one of the few extra families the list keeps.
Onsets hold no vowel (only "qu" and "squ" carry a "u") and every rime begins with a
vowel or "y", so a word splits one way at most and stands in the family of its rime.

Run by hand; see README.md beside this file. Standard library only.
"""

import argparse
import gzip
import hashlib
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
DEFAULT_SCOWL = Path("/usr/share/dict/scowl")
DEFAULT_SCOWL_README = Path("/usr/share/doc/scowl/README.gz")

# The plain-word files read, each at every size up to BASE_SIZE. Larger sizes add
# far too many rare words; the few the list needs come in through additions.txt.
SPELLINGS = ("english", "american", "variant_1", "variant_2")
SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60, 70, 80, 95)
BASE_SIZE = 70

MIN_LETTERS = 2
MAX_LETTERS = 8

# The list's shape. The head gathers a few groups out of order; the "ough" and
# "aunt" words stand again in their families, the rest stand in the head only.
HEAD_FAMILIES = ("ough", "augh", "aunt")
HEAD_SINGLES = ("flag", "pow")
# Families whose rime is in no inventory, placed after the named family.
EXTRA_FAMILY_AFTER = {"ute": "aunt", "aff": "aunch"}
# The first place of a rime that stands twice in an inventory holds another family.
FIRST_PLACE_FAMILY = {"ool": "oll"}
# Head-only family: its rime is in no inventory and it has no place among the families.
HEAD_ONLY_RIMES = ("augh",)
# Words that are a rime alone; they stand in that rime's family.
BARE_RIME_WORDS = ("ooze",)
CLOSING_WORDS = ("pes", "sol", "groat", "taze")

# Words the game itself relies on; the build stops when one is missing.
REQUIRED_WORDS = ("spell", "spin", "laugh", "tough", "schmaltz", "bay")

# The SCOWL release the review was made on; another release needs a fresh review.
SCOWL_VERSION = "Version 2020.12.07"
SCOWL_COPYRIGHT = "Copyright 2000-2018 by Kevin Atkinson"
NOTICE_FILE = "Resources/words-COPYRIGHT.txt"
NOTICE_LINES = (
    f"Word source: SCOWL (Spell Checker Oriented Word Lists), {SCOWL_VERSION}.",
    SCOWL_COPYRIGHT,
    "",
    "Permission to use, copy, modify, distribute and sell these word",
    "lists, the associated scripts, the output created from the scripts,",
    "and its documentation for any purpose is hereby granted without fee,",
    "provided that the above copyright notice appears in all copies and",
    "that both that copyright notice and this permission notice appear in",
    "supporting documentation. Kevin Atkinson makes no representations",
    "about the suitability of this array for any purpose. It is provided",
    '"as is" without express or implied warranty.',
    "",
    "SCOWL draws on further sources, each under its own notice; all of them are",
    f"reproduced in {NOTICE_FILE}.",
    "This list is a modified selection of SCOWL's words.",
)


class BuildError(Exception):
    pass


def scowl_notice(readme):
    """SCOWL's copyright section, verbatim, from its README (plain or gzipped)."""
    data = readme.read_bytes()
    if readme.suffix == ".gz":
        data = gzip.decompress(data)
    text = data.decode("utf-8")
    match = re.search(r"^COPYRIGHT, SOURCES, and CREDITS:\n(.*?)\n(?=^FUTURE PLANS:)", text, re.S | re.M)
    if not match:
        raise BuildError(f"{readme}: no 'COPYRIGHT, SOURCES, and CREDITS:' section")
    version = text.splitlines()[1].strip()
    if version != SCOWL_VERSION or SCOWL_COPYRIGHT not in match.group(0):
        raise BuildError(f"{readme}: SCOWL {version} is not the reviewed {SCOWL_VERSION}; review the list again")
    return (f"The word list in Resources/words.txt is a modified selection of the words of\n"
            f"SCOWL (Spell Checker Oriented Word Lists), {version}.\n"
            f"SCOWL's copyright, sources and credits follow as SCOWL gives them.\n\n"
            + match.group(0).rstrip() + "\n")


def read_inventories(source):
    """Reads the onset and rime inventories out of the game's own C++ definition."""
    text = source.read_text(encoding="utf-8")

    def block(name):
        match = re.search(r"inv\." + name + r"\s*=\s*\{\{(.*?)\}\};", text, re.S)
        if not match:
            raise BuildError(f"{source}: no 'inv.{name} = {{{{ ... }}}};' block")
        groups = [re.findall(r'"([^"]*)"', g) for g in re.findall(r"\{([^{}]*)\}", match.group(1))]
        if len(groups) != 7 or any(not g for g in groups):
            raise BuildError(f"{source}: inv.{name} should hold 7 non-empty lists, found {len(groups)}")
        for entry in (e for g in groups for e in g):
            if not re.fullmatch("[a-z]+", entry):
                raise BuildError(f"{source}: inventory entry {entry!r} is not lower-case a-z")
        return groups

    return block("onsets"), block("rimes")


def read_list_file(path):
    """Entries of a reviewed list: first field of each line, '#' starts a comment."""
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        fields = line.split("#", 1)[0].split()
        if fields:
            entries.append((number, fields))
    return entries


def read_scowl_words(scowl, max_size):
    words = set()
    for spelling in SPELLINGS:
        for size in (s for s in SCOWL_SIZES if s <= max_size):
            path = scowl / f"{spelling}-words.{size}"
            if not path.exists():
                continue
            for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
                word = line.strip()
                # Capitalised words are proper nouns; apostrophes and accents fall out too.
                if re.fullmatch(f"[a-z]{{{MIN_LETTERS},{MAX_LETTERS}}}", word):
                    words.add(word)
    if not words:
        raise BuildError(f"no SCOWL word files found under {scowl}")
    return words


def read_additions(path, scowl):
    """Family members the base sizes lack; a named SCOWL file must really hold the word."""
    added = []
    for number, fields in read_list_file(path):
        if len(fields) != 2:
            raise BuildError(f"{path}:{number}: expected 'word source'")
        word, source = fields
        if not re.fullmatch(f"[a-z]{{{MIN_LETTERS},{MAX_LETTERS}}}", word):
            raise BuildError(f"{path}:{number}: {word!r} is not {MIN_LETTERS} to {MAX_LETTERS} letters a-z")
        if source != "none":
            file = scowl / source
            if not file.exists() or word not in file.read_text(encoding="utf-8", errors="replace").split():
                raise BuildError(f"{path}:{number}: {word!r} is not in {file}")
        added.append(word)
    return added


def read_hashes(path):
    hashes = set()
    for number, fields in read_list_file(path):
        if not re.fullmatch("[0-9a-f]{64}", fields[0]):
            raise BuildError(f"{path}:{number}: not a SHA-256 hex digest")
        hashes.add(fields[0])
    return hashes


def word_hash(word):
    return hashlib.sha256(word.encode("utf-8")).hexdigest()


def family_order(rime_lists):
    """The family rimes in list order, each rime at one place only."""
    order, seen = [], set()
    for rime in (r for rimes in rime_lists for r in rimes):
        if rime in seen:
            if rime in FIRST_PLACE_FAMILY:
                order.append(rime)
            continue
        seen.add(rime)
        order.append(FIRST_PLACE_FAMILY.get(rime, rime))
        if rime in EXTRA_FAMILY_AFTER:
            order.append(EXTRA_FAMILY_AFTER[rime])
    return order


def split_word(word, onsets, rimes):
    """(onset, rime) pairs that form the word; at most one by the shape of the tiles."""
    return [(word[:i], word[i:]) for i in range(1, len(word)) if word[:i] in onsets and word[i:] in rimes]


class Build:
    def __init__(self, scowl):
        self.onset_lists, self.rime_lists = read_inventories(REPO / "src/board/inventories.cpp")
        self.onsets = {o for group in self.onset_lists for o in group}
        self.order = family_order(self.rime_lists)
        self.members = self._family_members(self._candidates(scowl))
        self.excluded, self.offensive = self._apply_review()
        named = REQUIRED_WORDS + HEAD_SINGLES + BARE_RIME_WORDS + CLOSING_WORDS
        missing = [w for w in named if w not in self.members]
        if missing:
            raise BuildError(f"words the list needs are missing or excluded: {' '.join(missing)}")

    def _candidates(self, scowl):
        base = read_scowl_words(scowl, BASE_SIZE)
        additions = read_additions(HERE / "additions.txt", scowl)
        already = sorted(set(additions) & base)
        if already:
            raise BuildError(f"additions.txt: already in the base sizes: {' '.join(already)}")
        return base | set(additions)

    def _family_members(self, candidates):
        """Word -> rime of its family (None for a closing word outside every family)."""
        rimes = set(self.order) | set(HEAD_ONLY_RIMES)
        members = {}
        for word in sorted(candidates):
            splits = split_word(word, self.onsets, rimes)
            if len(splits) > 1:
                raise BuildError(f"{word!r} splits more than one way: {splits}")
            if splits:
                members[word] = splits[0][1]
            elif word in BARE_RIME_WORDS:
                members[word] = word
            elif word in CLOSING_WORDS:
                members[word] = None
        return members

    def _apply_review(self):
        """Drops the reviewed words; returns how many each list removed."""
        exclusions = [fields[0] for _, fields in read_list_file(HERE / "exclusions.txt")]
        unused = sorted(w for w in exclusions if w not in self.members)
        if unused:
            raise BuildError(f"exclusions.txt: not family members: {' '.join(unused)}")
        hashes = read_hashes(HERE / "offensive.sha256")
        offensive = {w for w in self.members if word_hash(w) in hashes}
        if len(offensive) != len(hashes):
            raise BuildError(f"offensive.sha256: {len(hashes) - len(offensive)} digests match no family member")
        for word in set(exclusions) | offensive:
            del self.members[word]
        return len(set(exclusions)), len(offensive)

    def family(self, rime):
        return sorted(w for w, r in self.members.items() if r == rime)

    def sections(self):
        """(comment, entries) in list order."""
        head = [w for rime in HEAD_FAMILIES for w in self.family(rime)] + list(HEAD_SINGLES)
        moved = set(HEAD_SINGLES) | set(CLOSING_WORDS)
        yield "head: words gathered out of order", head
        for rime in self.order:
            entries = [w for w in self.family(rime) if w not in moved]
            if entries:
                yield f"family {rime}", entries
        yield "closing words", list(CLOSING_WORDS)

    def entries(self):
        return [w for _, entries in self.sections() for w in entries]

    def text(self):
        lines = ["# Spell Spin word list: one entry a line, grouped by rime family.",
                 "# Generated by tools/wordlist/build_wordlist.py from reviewed lists there;",
                 "# change those lists and run the tool rather than editing this file.",
                 "#"]
        lines += [f"# {line}".rstrip() for line in NOTICE_LINES]
        for comment, entries in self.sections():
            lines.append(f"# {comment}")
            lines += entries
        return "\n".join(lines) + "\n"

    def playable(self, words):
        """Words a board can offer: onsetList1-4 joined to rimeList1-3."""
        onsets = {o for group in self.onset_lists[:4] for o in group}
        rimes = {r for group in self.rime_lists[:3] for r in group}
        return sum(1 for w in words if split_word(w, onsets, rimes))

    def report(self):
        entries = self.entries()
        distinct = sorted(set(entries))
        by_length = {n: sum(1 for w in distinct if len(w) == n) for n in range(MIN_LETTERS, MAX_LETTERS + 1)}
        unformable = [w for w in entries if not split_word(w, self.onsets, {r for g in self.rime_lists for r in g})]
        return "\n".join([
            f"entries {len(entries)}, distinct {len(distinct)}, repeated {len(entries) - len(distinct)}",
            "by length: " + ", ".join(f"{n}: {c}" for n, c in by_length.items()),
            f"formable on a board (onsetList1-4 + rimeList1-3): {self.playable(distinct)}",
            f"not formable from any inventory: {len(unformable)} entries",
            f"removed by review: {self.excluded} by exclusions.txt, {self.offensive} by offensive.sha256",
        ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl", type=Path, default=DEFAULT_SCOWL, help="folder of SCOWL's word files")
    parser.add_argument("--readme", type=Path, default=DEFAULT_SCOWL_README, help="SCOWL's README, for its notice")
    parser.add_argument("--output", type=Path, default=REPO / "Resources/words.txt")
    parser.add_argument("--notice", type=Path, default=REPO / NOTICE_FILE)
    parser.add_argument("--check", action="store_true", help="only compare with the output file")
    parser.add_argument("--families", action="store_true", help="print the sections for review")
    parser.add_argument("--hash", metavar="WORD", help="print the digest to add a word to offensive.sha256")
    args = parser.parse_args()

    if args.hash:
        print(word_hash(args.hash.strip().lower()))
        return 0
    try:
        build = Build(args.scowl)
        outputs = {args.output: build.text(), args.notice: scowl_notice(args.readme)}
    except (BuildError, OSError, UnicodeDecodeError) as error:
        print(f"build_wordlist: {error}", file=sys.stderr)
        return 1
    if args.families:
        for comment, entries in build.sections():
            print(f"== {comment} ({len(entries)}): {' '.join(entries)}")
    print(build.report())
    if args.check:
        stale = [path for path, text in outputs.items()
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"build_wordlist: {path} differs from a fresh build", file=sys.stderr)
        return 1 if stale else 0
    for path, text in outputs.items():
        # Written beside the target and renamed, so a failed run leaves the old file whole.
        temporary = path.with_name(path.name + ".tmp")
        temporary.write_text(text, encoding="utf-8")
        temporary.replace(path)
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
