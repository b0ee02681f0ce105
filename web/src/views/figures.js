// Every figure of the build as the core reports it, unrounded: the number on the page is the number
// `vexlo-cli stats --json` prints for the same build. Each value carries its field's name for the tests.
import { byId, el, replaceChildren } from '../dom.js';
import { t } from '../language.js';

// label, then the fields shown together: the value and, where the window adds one, its bonus.
const rows = [
  ['level', ['hero.Level']],
  ['hp', ['hero.HP']],
  ['mp', ['hero.MP']],
  ['strength', ['hero.Strength', 'hero.BonusStrength']],
  ['agility', ['hero.Agility', 'hero.BonusAgility']],
  ['intelligence', ['hero.Intelligence', 'hero.BonusIntelligence']],
  ['damage', ['hero.DamageMin', 'hero.DamageMax', 'hero.DamageBonus']],
  ['armor', ['hero.BaseArmor', 'hero.BonusArmor']],
  ['totalArmor', ['hero.TotalArmor']],
  ['attackInterval', ['hero.AttackInterval']],
  ['attackSpeed', ['hero.AttackSpeed']],
  ['hpRegen', ['hero.HpRegain']],
  ['mpRegen', ['hero.MpRegain']],
  ['moveSpeed', ['hero.TotalMoveSpeed']],
  ['damagePerHit', ['derived.damagePerHit']],
  ['attacksPerSecond', ['derived.attacksPerSecond']],
  ['dps', ['derived.dps']],
  ['ehp', ['derived.ehp']],
];

// How the fields of one row stand together: "38–44 +12", "22 +6", "125 %".
const joiners = { damage: ['', '–', ' +'], attackSpeed: [''], strength: ['', ' +'], agility: ['', ' +'],
  intelligence: ['', ' +'], armor: ['', ' +'] };

export function fieldValue(stats, path) {
  const [group, name] = path.split('.');
  return stats?.[group]?.[name];
}

export function numberText(value) {
  return value === null || value === undefined ? '—' : String(value);
}

export class Figures {
  constructor(session) {
    this.session = session;
  }

  render(state) {
    const { stats } = state;
    const items = rows.map(([label, paths]) => {
      const joiner = joiners[label] ?? [''];
      const parts = paths.map((path, index) => {
        const value = fieldValue(stats, path);
        const isBonus = index > 0 && joiner[index] === ' +';
        if (isBonus && value === 0) return null;  // the window too shows a bonus only when there is one
        return [joiner[index] ?? '', el('span', { class: isBonus ? 'bonus' : 'value', dataset: { field: path },
          text: numberText(value) })];
      });
      return [el('dt', { text: t(label) }), el('dd', {}, parts.flat().filter(Boolean),
        label === 'attackSpeed' ? ' %' : null)];
    });
    const reduction = state.figures?.find?.((figure) => figure.key === 'DamageReduction');
    if (reduction) items.splice(9, 0, [el('dt', { text: t('damageReduction') }), el('dd', {},
      el('span', { class: 'value', dataset: { field: 'figures.DamageReduction' }, text: reduction.text }),
      el('span', { class: 'explanation', text: t('damageReductionExplained') }))]);
    replaceChildren(byId('figures'), items.flat());
    const failures = byId('failures');
    failures.textContent = (state.failures ?? []).join('\n');
    failures.hidden = !(state.failures ?? []).length;
  }
}
