/*
 * Keeps a layout as a tree in which a parent owns its children and a child points back to its
 * parent. Paths and positions are worked out by climbing to the object without a parent, the root.
 * The text setters look a child up by name and end in the Set that takes a child pointer, while
 * placing and logging are handed to the report.
 */
#include "kvprint/_RepObj.h"

#include <cstdarg>
#include <cstdio>

#include "kvprint/RepLayouts.h"
#include "kvprint/RepObj.h"
#include "kvprint/Report.h"

_RepObj::_RepObj(std::string name, int hoehe, _RepObj* parent, Report* report)
    : m_name(std::move(name)), m_nHoehe(hoehe < 0 ? 0 : hoehe), m_pParent(parent), m_pReport(report) {}

_RepObj::~_RepObj() { RemoveChildren(); }

// The root adds nothing, so a child "Kopf" of the root yields "Kopf", and its child "Titel" yields
// "Kopf/Titel".
std::string _RepObj::GetPfad() const {
  if (!m_pParent) return {};
  std::string oben = m_pParent->GetPfad();
  return oben.empty() ? m_name : oben + "/" + m_name;
}

// Indexes count from 0 and the outermost comes first: the second child of the root's first child
// yields {0, 1}.
std::vector<int> _RepObj::GetOrdnung() const {
  if (!m_pParent) return {};
  std::vector<int> ordnung = m_pParent->GetOrdnung();
  const auto& geschwister = m_pParent->m_children;
  for (size_t i = 0; i < geschwister.size(); ++i) {
    if (geschwister[i].get() == this) ordnung.push_back(static_cast<int>(i));
  }
  return ordnung;
}

int _RepObj::GetBreite() const { return m_nBreite > 0 ? m_nBreite : RepLayouts::StandardBreite; }

RepObj* _RepObj::FindObj(const char* name) const {
  if (!name) return nullptr;
  for (const auto& child : m_children) {
    if (child->m_name == name) return child.get();
  }
  if (!m_pReport || !m_pReport->IsOffen()) return nullptr;
  // The lookup is const for callers, yet an open layout grows here by a child of height 1; hence
  // the cast.
  return const_cast<_RepObj*>(this)->AddChild(name, 1);
}

RepObj* _RepObj::FindObj(const _RepObj* parent, const char* name) {
  return parent ? parent->FindObj(name) : nullptr;
}

int _RepObj::Set(RepObj* child, const char* text, int /*flag*/) {
  if (!child) return 0;
  child->m_text = text ? text : "";
  return 1;
}

int _RepObj::Set(const char* childName, long value, int flag) {
  return Set(FindObj(childName), std::to_string(value).c_str(), flag);
}

int _RepObj::Build(const char* childName, const char* format, int flag, ...) {
  char buf[1024] = "";
  if (format) {
    va_list args;
    va_start(args, flag);
    // vsnprintf stops at the buffer size and still terminates the text; a null format leaves the
    // buffer empty, which clears the child's text.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
  }
  return Set(FindObj(childName), buf, flag);
}

bool _RepObj::PrintObj(int flag) {
  if (!m_pReport) return false;
  return m_pReport->Platziere(*this, flag);
}

void _RepObj::ClearObj() {
  if (m_pReport) m_pReport->Protokolliere("ClearObj " + GetPfad());
  LeereTexte();
}

void _RepObj::LeereTexte() {
  m_text.clear();
  for (auto& child : m_children) child->LeereTexte();
}

RepObj* _RepObj::AddChild(const std::string& name, int hoehe) {
  auto child = std::make_unique<RepObj>(name, hoehe, this, m_pReport);
  // Linking comes before push_back, because afterwards back() would be the new child itself.
  child->LinkAfter(m_children.empty() ? nullptr : m_children.back().get());
  m_children.push_back(std::move(child));
  return m_children.back().get();
}

void _RepObj::RemoveChildren() {
  // Last first, so that unlinking never walks a freed node.
  while (!m_children.empty()) m_children.pop_back();
}
