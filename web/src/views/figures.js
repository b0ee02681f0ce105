// Every figure of the build as the core reports it: the statistics area's captions and tooltips as the model forms
// them for the desktop window (state.texts), and the figures behind them unrounded, so that the number on the page is
// the number `vexlo-cli stats --json` prints for the same build. Each value carries its field's or text's name for
// the tests.
import { byId, el, replaceChildren } from '../dom.js';
import { t } from '../language.js';

// label, then what the row shows: the core's caption (text) or a stats field (field), and the window's tooltip for it
// (tip), shown as lines under the value because a phone has no pointer to hover with.
const rows = [
  { label: 'level', text: 'level' },
  { label: 'hp', text: 'hp' },
  { label: 'mp', text: 'mp' },
  { label: 'strength', text: 'strength', tip: 'hpRegenTip' },
  { label: 'agility', text: 'agility', tip: 'attackIntervalTip' },
  { label: 'intelligence', text: 'intelligence', tip: 'mpRegenTip' },
  { label: 'damage', text: 'damage', tip: 'attackTip' },
  { label: 'armor', text: 'armor', tip: 'armorTip' },
  { label: 'totalArmor', field: 'hero.TotalArmor' },
  { label: 'attackInterval', field: 'hero.AttackInterval' },
  { label: 'attackSpeed', field: 'hero.AttackSpeed', unit: ' %' },
  { label: 'hpRegen', field: 'hero.HpRegain' },
  { label: 'mpRegen', field: 'hero.MpRegain' },
  { label: 'moveSpeed', field: 'hero.TotalMoveSpeed' },
  { label: 'damagePerHit', field: 'derived.damagePerHit' },
  { label: 'attacksPerSecond', field: 'derived.attacksPerSecond' },
  { label: 'dps', field: 'derived.dps' },
  { label: 'ehp', field: 'derived.ehp' },
];

export function fieldValue(stats, path) {
  const [group, name] = path.split('.');
  return stats?.[group]?.[name];
}

export function numberText(value) {
  return value === null || value === undefined ? '—' : String(value);
}

// A tooltip of the window's, its lines as the model broke them ("\r"), in the model's own language.
function tipLines(text, key) {
  return el('span', { class: 'explanation', lang: 'zh-CN', dataset: { text: key } },
    text.split('\r').map((line) => el('span', { class: 'line', text: line })));
}

function rowValue(row, state) {
  if (row.field) {
    return [el('span', { class: 'value', dataset: { field: row.field }, text: numberText(fieldValue(state.stats, row.field)) }),
      row.unit ?? null];
  }
  const caption = state.texts?.[row.text];
  const tip = row.tip ? state.texts?.[row.tip] : null;
  return [el('span', { class: 'value', dataset: { text: row.text }, text: numberText(caption) }),
    tip ? tipLines(tip, row.tip) : null];
}

export class Figures {
  constructor(session) {
    this.session = session;
  }

  render(state) {
    replaceChildren(byId('figures'), rows.flatMap((row) => [el('dt', { text: t(row.label) }),
      el('dd', {}, rowValue(row, state))]));
    // What each attribute gives, for a hero whose primary attribute the model knows.
    // Made once in the page and only filled here, so that it stays open across clicks.
    const rules = state.texts?.attributesTip;
    byId('attribute-rules').hidden = !rules;
    replaceChildren(byId('attribute-rules-text'), rules ? tipLines(rules, 'attributesTip') : null);
    const failures = byId('failures');
    failures.textContent = (state.failures ?? []).join('\n');
    failures.hidden = !(state.failures ?? []).length;
  }
}
