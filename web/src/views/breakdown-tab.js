// Each figure as the calculation forms it, step by step, in the model's own words.
import { el, replaceChildren } from '../dom.js';
import { t } from '../language.js';

// The stats fields the breakdown names, by the page's label for them; a field without one keeps its own name.
const fieldLabels = { Level: 'level', HP: 'hp', MP: 'mp', Strength: 'strength', Agility: 'agility',
  Intelligence: 'intelligence', BonusStrength: 'strength', BonusAgility: 'agility', BonusIntelligence: 'intelligence',
  DamageMin: 'damageMin', DamageMax: 'damageMax', DamageBonus: 'damage', BaseArmor: 'armor', BonusArmor: 'armor',
  TotalArmor: 'totalArmor', AttackSpeed: 'attackSpeed', AttackInterval: 'attackInterval', HpRegain: 'hpRegen',
  MpRegain: 'mpRegen', TotalMoveSpeed: 'moveSpeed', damagePerHit: 'damagePerHit', attacksPerSecond: 'attacksPerSecond',
  dps: 'dps', ehp: 'ehp' };

export class BreakdownTab {
  constructor(session) {
    this.session = session;
  }

  render(panel, state) {
    if (!state.stats) {
      replaceChildren(panel, el('p', { text: t('noFigures') }));
      return;
    }
    const { breakdown } = this.session.core.breakdown();
    replaceChildren(panel, el('div', { class: 'breakdown' }, Object.entries(breakdown ?? {}).map(([field, steps]) =>
      el('details', { dataset: { field } }, el('summary', {}, el('span', { text: fieldLabels[field] ? `${t(fieldLabels[field])} (${field})` : field }),
        el('span', { class: 'value', text: String(steps.at(-1)?.value ?? '—') })),
      el('ol', {}, steps.map((step) => el('li', {}, el('span', { lang: 'zh-CN', text: step.text }),
        el('span', { class: 'value', text: String(step.value ?? '—') }))))))));
  }
}
