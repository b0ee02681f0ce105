// The page's language: Chinese unless the player chose English, which the browser remembers. Only labels are
// translated here; names and titles come from the data's own English columns.
import { labels } from './labels.js';

const storageKey = 'vexlo-language';
const listeners = [];
let language = readStoredLanguage();

function readStoredLanguage() {
  try {
    return localStorage.getItem(storageKey) === 'en' ? 'en' : 'zh';
  } catch {
    return 'zh';  // storage refused (a private window): the default, forgotten on leaving
  }
}

export function currentLanguage() {
  return language;
}

export function t(key) {
  const entry = labels[key];
  if (!entry) throw new Error(`no label "${key}"`);
  return entry[language];
}

// A record's name in the page's language; a record without an English name keeps its Chinese one.
export function localName(chinese, english) {
  return language === 'en' && english ? english : chinese;
}

export function setLanguage(next) {
  language = next === 'en' ? 'en' : 'zh';
  try {
    localStorage.setItem(storageKey, language);
  } catch {
    // not remembered, still switched
  }
  applyLabels(document);
  for (const listener of listeners) listener(language);
}

export function onLanguageChange(listener) {
  listeners.push(listener);
}

// The fixed elements carry their label's key; made elements are made again in the new language.
export function applyLabels(root) {
  document.documentElement.lang = language === 'en' ? 'en' : 'zh-CN';
  for (const node of root.querySelectorAll('[data-label]')) node.textContent = t(node.dataset.label);
  for (const node of root.querySelectorAll('[data-label-aria]')) node.setAttribute('aria-label', t(node.dataset.labelAria));
  const switcher = root.getElementById?.('language');
  if (switcher) {
    switcher.textContent = language === 'en' ? '中文' : 'English';
    switcher.lang = language === 'en' ? 'zh-CN' : 'en';
  }
}
